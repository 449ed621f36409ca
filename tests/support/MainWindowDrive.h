#pragma once

#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.Pesquisa.h"

#include "Edit.h"
#include "Events.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "FakeConnection.h"
#include "MainThreadRequests.h"
#include "RegisteredWindows.h"
#include "ScriptedDialogs.h"
#include "TestMainWindow.h"
#include "TestTexts.h"
#include "WaitFor.h"
#include "WaitIdle.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

// The search window of the lookup open now; null when none is.
inline TFormBasePesquisa *OpenSearchWindow()
{
    TPesquisa *pesquisa = TApplicationZunta::GetInstance().OpenedPesquisa.data();
    return pesquisa ? pesquisa->FormPesquisa() : nullptr;
}

// Closes the search window left open, when there is one, and waits until it has gone.
inline void CloseSearchWindow()
{
    waitIdle();
    if (TFormBasePesquisa *janela = OpenSearchWindow()) {
        EXPECT_TRUE(janela->LayoutControlsForm->isEnabled()) << "the search window is still busy";
        janela->SpeedButtonClose->click();
    }
    EXPECT_TRUE(waitFor([] {
        FlushDeletes();
        return TApplicationZunta::GetInstance().OpenedPesquisa.isNull();
    })) << "the search window did not go";
}

// The search window that shows once the search has read its list, searched by each text in turn
// until it lists a row, which is picked as the person picks it. False when none shows (the search
// found one row and took it, or none) or nothing is listed.
inline bool ChooseInSearchWindow(const QStringList &ATexts)
{
    waitIdle();
    if (!OpenSearchWindow())
        return false;
    EXPECT_TRUE(OpenSearchWindow()->LayoutControlsForm->isEnabled())
        << "the search window is still busy";
    for (const QString &text : ATexts) {
        TFormBasePesquisa *janela = OpenSearchWindow();
        if (!janela)
            return false;
        janela->EditPesquisar->setText(text);
        janela->SearchEditButtonPesquisar->click();
        waitIdle();
        if (!OpenSearchWindow())
            return false;
        for (TFrameBaseAdapterPesquisa *row :
             janela->VertScrollBoxDados->findChildren<TFrameBaseAdapterPesquisa *>())
            if (!row->isHidden()) {
                row->SpeedButtonSelect->click();
                waitIdle();
                return true;
            }
    }
    return false;
}

// The search button inside a lookup edit; null for any other edit.
inline TEditButton *SearchButtonOf(TEdit *AEdit)
{
    for (TEditButton *button : AEdit->findChildren<TEditButton *>(Qt::FindDirectChildrenOnly))
        if (button->kind() == TEditButtonKind::Search)
            return button;
    return nullptr;
}

inline bool IsClickable(const QWidget *AWidget)
{
    return AWidget && AWidget->isVisible() && AWidget->isEnabled();
}

// The listed rows whose button (edit or view) is shown, outside AOutside when one is given.
inline QList<TFrameBaseAdapterCadastro *> RowsWith(QWidget *AIn,
                                                   TSpeedButton *TFrameBaseAdapterCadastro::*AButton
                                                   = &TFrameBaseAdapterCadastro::SpeedButtonEdit,
                                                   const QWidget *AOutside = nullptr)
{
    QList<TFrameBaseAdapterCadastro *> rows;
    for (TFrameBaseAdapterCadastro *row : AIn->findChildren<TFrameBaseAdapterCadastro *>())
        if (row->isVisible() && (row->*AButton)->isVisible()
            && (!AOutside || !AOutside->isAncestorOf(row)))
            rows << row;
    return rows;
}

// The first listed row whose button (edit or view) is shown; null when none is.
inline TFrameBaseAdapterCadastro *FirstRowWith(QWidget *AIn,
                                               TSpeedButton *TFrameBaseAdapterCadastro::*AButton
                                               = &TFrameBaseAdapterCadastro::SpeedButtonEdit,
                                               const QWidget *AOutside = nullptr)
{
    const QList<TFrameBaseAdapterCadastro *> rows = RowsWith(AIn, AButton, AOutside);
    return rows.isEmpty() ? nullptr : rows.first();
}

// The first listed row that can be opened for editing, outside AOutside when one is given.
inline TFrameBaseAdapterCadastro *FirstEditableRow(QWidget *AIn, const QWidget *AOutside = nullptr)
{
    return FirstRowWith(AIn, &TFrameBaseAdapterCadastro::SpeedButtonEdit, AOutside);
}

// A registration window's list searched for no text, then for the seed's holder (a list that asks
// for three letters at least, as the contracts' does), until AListed holds.
inline void SearchUntilListed(TFormBaseMetodoCadastro *AForm, const std::function<bool()> &AListed)
{
    for (const QString &text : { QString(), QStringLiteral("MARIA") }) {
        AForm->EditPesquisar->setText(text);
        AForm->SearchEditButtonPesquisar->click();
        waitIdle();
        if (AListed())
            break;
    }
}

// As SearchUntilListed, until a row that can be opened for editing is listed.
inline void SearchUntilEditableRow(TFormBaseMetodoCadastro *AForm)
{
    SearchUntilListed(AForm, [AForm] { return FirstEditableRow(AForm->VertScrollBoxDados); });
}

// The first row that can be opened for editing, searched for as SearchUntilEditableRow does,
// opened with its edit button: false when none is listed or the record did not show.
inline bool EditFirstListedRecord(TFormBaseMetodoCadastro *AForm)
{
    SearchUntilEditableRow(AForm);
    TFrameBaseAdapterCadastro *row = FirstEditableRow(AForm->VertScrollBoxDados);
    if (!row)
        return false;
    row->SpeedButtonEdit->click();
    waitIdle();
    return !AForm->IsListTabActive();
}

// As SearchUntilListed, until any row is listed.
inline void SearchUntilAnyRow(TFormBaseMetodoCadastro *AForm)
{
    SearchUntilListed(AForm, [AForm] {
        return !AForm->VertScrollBoxDados->findChildren<TFrameBaseAdapterCadastro *>().isEmpty();
    });
}

// The main window of the demo user, logged in to the stand-in back end served from the
// repository's seed, for a test that drives the registered windows as a clerk does. A drive
// states what differs in its options; what it installs, TearDown puts back.
//
//     class WalkTest : public MainWindowDrive
//     {
//     protected:
//         WalkTest() : MainWindowDrive({ .Size = kOfficeScreen, .CloseModals = true }) { }
//     };
class MainWindowDrive : public ::testing::Test
{
protected:
    // The screen most offices have.
    static constexpr QSize kOfficeScreen { 1366, 768 };

    struct TDriveOptions
    {
        // The main window's size; an invalid size keeps its own.
        QSize Size;
        // The main window made the active one, as a clerk's is.
        bool Activate = false;
        // A failure of a control's event shown as the program shows it.
        bool ShowFailures = false;
        // A window that opens another one modally (a container, a dialog) has it closed at once.
        bool CloseModals = false;
        // The answer to every question.
        int Answer = kNo;
    };

    MainWindowDrive() = default;
    explicit MainWindowDrive(TDriveOptions AOptions)
        : m_options(AOptions)
    { }

    void SetUp() override
    {
        // Every request the program makes goes out from a worker, from the drive's start to its
        // end: one made on the main thread freezes the screen on a slow link, with no busy sign
        // and no close. A drive that observes the requests itself replaces this check for its
        // length.
        m_requests.emplace();
        if (m_options.ShowFailures)
            m_previousHandler = SetApplicationExceptionHandler(
                [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
        {
            const MainThreadRequests::TTestsOwn own(*m_requests);
            fake.connection().Logar(QStringLiteral("demo"),
                                    DigestSenha(QStringLiteral("demo1234")));
        }
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        if (m_options.Size.isValid())
            principal->resize(m_options.Size);
        principal->show();
        if (m_options.Activate)
            QApplication::setActiveWindow(principal.get());
        dialogs.answerAllQuestions(m_options.Answer);
        if (m_options.CloseModals)
            m_previousRunner = SetModalRunner([this](QWidget *AForm) {
                modalShown(AForm);
                if (auto *container = dynamic_cast<TFormContainer *>(AForm))
                    container->CloseForm();
                else
                    AForm->close();
            });
        // Every wait of the main thread on the back end with a window acted in stands under a
        // busy sign: one without shows the clerk nothing while his input is held.
        TFormBase::SetWaitObserver(
            [waits = m_unsignedWaits](const char *AWait, TFormBase *AActedIn, bool ASigned) {
                if (AActedIn && !ASigned)
                    *waits << AActedIn->ClassName() + QStringLiteral(": ") + QLatin1String(AWait);
            });
    }
    void TearDown() override
    {
        waitIdle();
        TFormBase::SetWaitObserver({});
        EXPECT_TRUE(m_unsignedWaits->isEmpty())
            << "waits on the main thread with no busy sign over the window acted in:\n"
            << m_unsignedWaits->join(u'\n').toStdString();
        if (m_options.CloseModals)
            SetModalRunner(std::move(m_previousRunner));
        if (m_options.ShowFailures)
            SetApplicationExceptionHandler(m_previousHandler);
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
        const QStringList made = m_requests->Made();
        m_requests.reset();
        EXPECT_TRUE(made.isEmpty()) << "requests made on the main thread during the drive:\n"
                                    << made.join(u'\n').toStdString();
    }

    // While one lives, the requests the test itself makes on the main thread (a record stored or
    // read behind the windows' back) are its own, not the windows'.
    class TTestsOwnRequests final
    {
    public:
        explicit TTestsOwnRequests(MainWindowDrive &ADrive)
            : m_own(*ADrive.m_requests)
        { }

    private:
        MainThreadRequests::TTestsOwn m_own;
    };

    // Told of each window opened modally, before it is closed.
    virtual void modalShown(QWidget *AForm) { Q_UNUSED(AForm); }
    // The drive's answer to every question.
    int driveAnswer() const { return m_options.Answer; }

    // The registration window of the class, opened as its menu item opens it; null for others.
    TFormBaseMetodoCadastro *openRegistration(const QString &AName)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, AName);
        waitIdle();
        return dynamic_cast<TFormBaseMetodoCadastro *>(application.FormOpened(AName));
    }
    // The docked view of the class, opened as its menu item opens it, what the opening showed
    // cleared; null when none is docked.
    QPointer<TFormBaseView> openView(const char *AName)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, QLatin1String(AName));
        waitIdle();
        dialogs.clearMessages();
        return application.FormOpened(QLatin1String(AName));
    }
    void closeRegistration(TFormBaseMetodoCadastro *AForm)
    {
        AForm->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }

    // Each registered window, opened as its menu row opens it, handed to the drive and closed: a
    // registration window to ARegistration, any other docked one to AView with its main area, one
    // that is not docked (a dialog, a sub view) shown on its own to AView with no area. What the
    // opening and the closing show is cleared.
    void driveEveryRegisteredWindow(
        const std::function<void(TFormBaseMetodoCadastro *, const QString &)> &ARegistration,
        const std::function<void(QWidget *, QWidget *, const QString &)> &AView)
    {
        const QStringList janelas = RegisteredWindowNames();
        ASSERT_FALSE(janelas.isEmpty());
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        for (const QString &nome : janelas) {
            application.OpenForm(nullptr, nome);
            waitIdle();
            dialogs.clearMessages();
            QPointer<TFormBaseView> form = application.FormOpened(nome);
            if (!form) {
                std::unique_ptr<TFormBase> janela(TFormBase::CreateForm(nome));
                if (!janela)
                    continue;
                janela->show();
                waitIdle();
                dialogs.clearMessages();
                AView(janela.get(), nullptr, nome);
                janela.reset();
                FlushDeletes();
                dialogs.clearMessages();
                continue;
            }
            if (auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(form.data()))
                ARegistration(cadastro, nome);
            else
                AView(form, form->RectanglePrincipal, nome);
            if (form)
                form->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
            dialogs.clearMessages();
        }
    }

    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;

private:
    std::optional<MainThreadRequests> m_requests;
    // The windows acted in while the main thread waited with no busy sign standing.
    std::shared_ptr<QStringList> m_unsignedWaits = std::make_shared<QStringList>();
    TDriveOptions m_options;
    TModalRunner m_previousRunner;
    TApplicationExceptionHandler m_previousHandler;
};
