#pragma once

#include "App.Base.Form.FilterReport.h"
#include "App.Base.Presenter.Report.h"

#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"

#include "AniIndicator.h"
#include "Edit.h"
#include "Layouts.h"

#include "DemoBackend.h"
#include "FakeConnection.h"
#include "ScriptedDialogs.h"
#include "TestMainWindow.h"
#include "WaitIdle.h"
#include "WidgetInput.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

inline const QString &ReportOpenedText()
{
    static const QString text = QStringLiteral(
        "SUCCESSO relatório se encontra aberto em um programa externo.\r\nAo finalizar esse "
        "programa, clique em [OK].");
    return text;
}

inline QByteArray ReadReportBytes(const QString &APath)
{
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a reader of the PDF finds in it; empty when it is no PDF pdfinfo accepts.
inline QString PdfText(const QString &APath)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { APath });
    if (!info.waitForFinished(10000) || info.exitCode() != 0)
        return QString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { APath, QStringLiteral("-") });
    text.waitForFinished(10000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// A report window opened by its class name, as its menu item does, docked in the main window,
// for the demo user logged in to the stand-in back end, whose report base address is "/report".
template<class TForm>
class ReportWindowFixture : public ::testing::Test
{
protected:
    explicit ReportWindowFixture(const char *AFormClass)
        : m_formClass(QString::fromLatin1(AFormClass))
    { }

    void SetUp() override
    {
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        beforeOpen();
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, m_formClass);
        form = dynamic_cast<TForm *>(application.FormOpened(m_formClass));
        ASSERT_NE(form, nullptr) << m_formClass.toStdString() << " did not open";
    }
    void TearDown() override
    {
        waitIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }
    // Runs after the login, before the window opens.
    virtual void beforeOpen() { }

    TBasePresenterReport &reportPresenter() const { return form->PresenterReport(); }
    TSimpleButton *kindButton(const QString &ATitle) const
    {
        for (TSimpleButton *button : reportPresenter().ButtonsReport())
            if (button && button->Text() == ATitle)
                return button;
        ADD_FAILURE() << "no kind " << ATitle.toStdString();
        return nullptr;
    }
    void chooseKind(const QString &ATitle) const
    {
        if (TSimpleButton *button = kindButton(ATitle))
            button->Rectangle()->click();
    }
    void gerar() const
    {
        form->RectangleGerar->click();
        waitIdle();
    }
    // The numbers of the lines shown, top to bottom.
    std::vector<int> shownLines() const
    {
        std::vector<std::pair<int, int>> shown;
        for (int number = 1; TLayout *line = form->LayoutLine(number); ++number)
            if (line->Visible())
                shown.push_back({ line->y(), number });
        std::sort(shown.begin(), shown.end());
        std::vector<int> numbers;
        for (const auto &[y, number] : shown)
            numbers.push_back(number);
        return numbers;
    }
    // The body of the last request of the path; empty when there was none.
    QJsonObject lastBody(const std::string &APath)
    {
        const auto get = demo.backend().last("GET", APath);
        return get ? QJsonDocument::fromJson(QByteArray::fromStdString(get->body)).object()
                   : QJsonObject();
    }
    TItemControl &item(QWidget *AControl) const
    {
        return *reportPresenter().FindItemFilterControl(AControl->objectName());
    }
    // A lookup chosen as the person types it.
    void choose(TEdit *AEdit, const QString &AText) const
    {
        typeText(AEdit, AText);
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    }
    static bool overlayShowing()
    {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *container = dynamic_cast<TFormContainer *>(widget))
                if (container->IsShowing())
                    return true;
        return false;
    }
    // Rewrites "zunta_conf.ini" through the function (before SetUp's login, to move an address).
    void editConfiguration(const std::function<void(QString &)> &AEdit) const
    {
        const QString path = fake.folder() + QStringLiteral("/zunta_conf.ini");
        QString text = QString::fromUtf8(ReadReportBytes(path));
        AEdit(text);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend(), "/", "/", "/report" };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
    TForm *form = nullptr;

private:
    QString m_formClass;
};
