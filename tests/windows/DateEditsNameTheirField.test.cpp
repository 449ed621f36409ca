#include "App.Base.Form.View.h"
#include "App.Form.Principal.h"
#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "Common.Base.ClassInfo.h"

#include "DateEdit.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The date edits of a window that would refuse a date typed in part without naming the field.
QStringList semCaption(const QWidget *AJanela, const QString &ANome)
{
    QStringList faltas;
    for (const TDateEdit *edit : AJanela->findChildren<TDateEdit *>())
        if (edit->caption().trimmed().isEmpty())
            faltas << ANome + QStringLiteral(" / ") + edit->objectName();
    return faltas;
}

// Every date edit of every window, bound or read directly, carries the name its refusal of a
// date typed in part shows ("O campo %s não possui um valor válido.").
TEST(DateEditsNameTheirFieldTest, EveryDateEditOfEveryWindowCarriesItsCaption)
{
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    dialogs.answerAllQuestions(kNo);
    fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
    std::unique_ptr<TFormPrincipalTeste> principal(TFormBase::Create<TFormPrincipalTeste>());
    principal->Install();
    principal->show();

    const QStringList janelas = RegisteredWindowNames();
    ASSERT_FALSE(janelas.isEmpty());

    QStringList faltas;
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    for (const QString &nome : janelas) {
        application.OpenForm(nullptr, nome);
        waitIdle();
        if (TFormBaseView *form = application.FormOpened(nome)) {
            faltas << semCaption(form, nome);
            // Docked, its controls live in the main window (a sub-view docked by itself here is
            // bound only by the window that opens it with its presenter).
            if (form->RectanglePrincipal && !form->isAncestorOf(form->RectanglePrincipal)
                && !nome.startsWith(u"TFormSubView"))
                faltas << semCaption(form->RectanglePrincipal, nome);
            form->ExecuteProcCloseForm();
            waitIdle();
        } else if (std::unique_ptr<TFormBase> janela { TFormBase::CreateForm(nome) }) {
            faltas << semCaption(janela.get(), nome);
        }
        FlushDeletes();
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();

    TApplicationZunta::ResetInstance();
    FlushDeletes();
    principal.reset();
}

} // namespace
