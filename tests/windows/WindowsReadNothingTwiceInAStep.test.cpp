#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Lib.ItemControl.h"

#include "Common.Lib.Utils.h"
#include "Edit.h"
#include "RestRequest.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/MainThreadRequests.h"
#include "support/MainWindowDrive.h"
#include "support/WaitIdle.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace {

// The reads a step sends, told by the calls the client starts.
struct TReadsOfTheStep
{
    std::mutex Mutex;
    QStringList Gets;
    // Requests made on the main thread, which no step may make.
    QStringList OnMainThread;
};

// Every registered window opened from its menu: a stored record opened from its list (with its
// edit button, else its view button, where the window lists one), and, on its own, "Novo"
// pressed: no read goes out twice in the step, and lookups naming one record show it alike. Two
// controls naming one record (a service order's contracting and authorising person, both a
// relative of the same kind) take one read. No repeat of the windows is a distinct read the clerk
// needs: the drive excepts none.
class WindowsReadNothingTwiceInAStepTest : public MainWindowDrive
{
protected:
    WindowsReadNothingTwiceInAStepTest()
        : MainWindowDrive({ .Size = kOfficeScreen, .CloseModals = true })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        // In place of the drive's own observer, whose check of the main thread it keeps.
        TRestRequest::SetCallObserver([reads = m_reads](TRestMethod AMethod, const QString &AUrl) {
            const std::lock_guard lock(reads->Mutex);
            if (TUtils::OnMainThread())
                reads->OnMainThread << MainThreadRequests::NameOf(AMethod) + u' ' + AUrl;
            if (AMethod == TRestMethod::Get)
                reads->Gets << AUrl;
        });
    }
    void TearDown() override
    {
        TRestRequest::SetCallObserver({});
        EXPECT_TRUE(m_reads->OnMainThread.isEmpty())
            << "requests made on the main thread during the drive:\n"
            << m_reads->OnMainThread.join(u'\n').toStdString();
        MainWindowDrive::TearDown();
    }

    // The step, once it and whatever it started have ended; the reads it sent twice, with the
    // window and the step.
    void step(const QString &AWindow, const QString &AStep, const std::function<void()> &AAct)
    {
        waitIdle();
        {
            const std::lock_guard lock(m_reads->Mutex);
            m_reads->Gets.clear();
        }
        AAct();
        waitIdle();
        dialogs.clearMessages();
        const std::lock_guard lock(m_reads->Mutex);
        QStringList sent;
        for (const QString &url : std::as_const(m_reads->Gets)) {
            if (sent.contains(url) && !m_twice.contains(AWindow + u' ' + AStep + u' ' + url))
                m_twice << AWindow + u' ' + AStep + u' ' + url;
            sent << url;
        }
        m_reads->Gets.clear();
    }

    std::shared_ptr<TReadsOfTheStep> m_reads = std::make_shared<TReadsOfTheStep>();
    QStringList m_twice;
};

// The first stored record listed, by the button that opens it.
TSpeedButton *OpeningButtonOfAStoredRecord(TFormBaseMetodoCadastro *AForm)
{
    SearchUntilEditableRow(AForm);
    if (TFrameBaseAdapterCadastro *row = FirstEditableRow(AForm->VertScrollBoxDados))
        return row->SpeedButtonEdit;
    SearchUntilAnyRow(AForm);
    if (TFrameBaseAdapterCadastro *row
        = FirstRowWith(AForm->VertScrollBoxDados, &TFrameBaseAdapterCadastro::SpeedButtonView))
        return row->SpeedButtonView;
    return nullptr;
}

TEST_F(WindowsReadNothingTwiceInAStepTest, ARecordOpenedOrANewOneReadsEachThingOnce)
{
    int opened = 0;
    int created = 0;
    // A lookup given a record that shows no text, or not the text another lookup of that record
    // shows.
    QStringList unapplied;
    driveEveryRegisteredWindow(
        [&](TFormBaseMetodoCadastro *AForm, const QString &ANome) {
            const QPointer<TFormBaseMetodoCadastro> form = AForm;
            if (TSpeedButton *open = OpeningButtonOfAStoredRecord(form)) {
                ++opened;
                step(ANome, QStringLiteral("stored record"), [open] { open->click(); });
                if (!form)
                    return;
                // Lookups naming one record show it alike, each having applied the one read.
                QMap<QString, QString> shown;
                // A docked window's controls lie in the main window.
                QList<TEdit *> edits = principal->findChildren<TEdit *>();
                for (TEdit *edit : form->findChildren<TEdit *>())
                    if (!edits.contains(edit))
                        edits << edit;
                for (TEdit *edit : std::as_const(edits)) {
                    const TItemControl *item = TItemControl::Of(edit);
                    if (!item || !item->IsPesquisa() || item->Id == 0)
                        continue;
                    const QString record = item->ClassPesquisa() + u' ' + item->ValueFixFilter
                        + u' ' + QString::number(item->Id);
                    if (edit->text().isEmpty() || shown.value(record, edit->text()) != edit->text())
                        unapplied << ANome + u' ' + edit->objectName() + u' ' + record;
                    shown.insert(record, edit->text());
                }
                if (!form->IsListTabActive() && IsClickable(form->SpeedButtonRetornar)) {
                    form->SpeedButtonRetornar->click();
                    waitIdle();
                    dialogs.clearMessages();
                }
            }
            if (form && form->IsListTabActive() && IsClickable(form->SpeedButtonNovo)) {
                ++created;
                step(ANome, QStringLiteral("Novo"), [&form] { form->SpeedButtonNovo->click(); });
            }
        },
        [](QWidget *, QWidget *, const QString &) {});
    EXPECT_TRUE(m_twice.isEmpty()) << "read twice in one step:\n"
                                   << m_twice.join(u'\n').toStdString();
    EXPECT_TRUE(unapplied.isEmpty()) << "lookups that do not show their record as read:\n"
                                     << unapplied.join(u'\n').toStdString();
    // The seed lists a record in most windows, and most take "Novo".
    EXPECT_GE(opened, 40);
    EXPECT_GE(created, 60);
}

} // namespace
