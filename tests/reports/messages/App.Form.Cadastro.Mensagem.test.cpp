#include "App.Form.Cadastro.Mensagem.h"

#include "App.Adapter.Frame.Mensagem.h"
#include "App.Presenter.CampoMensagem.h"
#include "App.Presenter.Mensagem.h"

#include "Common.Lib.Utils.h"

#include "ComboBox.h"
#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Runs the shared presenter contract suite once for each of the two presenters included above.
INSTANTIATE_TYPED_TEST_SUITE_P(Mensagem, PresenterContract, TMensagemPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(CampoMensagem, PresenterContract, TCampoMensagemPresenter);

class FormCadastroMensagemTest
    : public RegistrationWindowFixture<TFormCadastroMensagem, TMensagemFrameAdapter>
{
protected:
    FormCadastroMensagemTest()
        : RegistrationWindowFixture("TFormCadastroMensagem", "/mensagem")
    { }
    // Waits for every worker thread to end before the base teardown, so no request still running
    // outlives the test.
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        RegistrationWindowFixture::TearDown();
    }
    // Collects the combo's texts in index order, so a test compares the whole list, placeholder at
    // index 0 included.
    QStringList itens() const
    {
        QStringList textos;
        for (int i = 0; i < form->ComboBoxAliasMensagem->count(); ++i)
            textos << form->ComboBoxAliasMensagem->itemText(i);
        return textos;
    }
    // The memo's text with the cursor at APosition and the characters up to AEnd selected.
    void selecionar(int APosition, int AEnd)
    {
        // The anchor goes to APosition and the position to AEnd. With equal values nothing is
        // selected and only the cursor moves: selecionar(8, 11) selects "XXX" in "Prezado XXX".
        QTextCursor cursor = form->MemoCorpoMensagem->textCursor();
        cursor.setPosition(APosition);
        cursor.setPosition(AEnd, QTextCursor::KeepAnchor);
        form->MemoCorpoMensagem->setTextCursor(cursor);
    }
};

TEST_F(FormCadastroMensagemTest, ComboOffersTheFieldsAfterSelecione)
{
    waitIdle();
    EXPECT_EQ(form->LabelAliasMensagem->text(), QStringLiteral("Incluir campo na mensagem"));
    // The four field names follow the placeholder in the order of the list reply.
    EXPECT_EQ(itens(),
              (QStringList { "SELECIONE",
                             "NOME DO TITULAR",
                             "NÚMERO DO CONTRATO",
                             "VALOR DA PARCELA",
                             "VENCIMENTO DA PARCELA" }));
    EXPECT_EQ(form->ComboBoxAliasMensagem->itemIndex(), 0);
    // One request of the first 100, without search or filter.
    const auto lista = demo.backend().last("GET", "/campo-mensagem");
    ASSERT_TRUE(lista.has_value());
    // Only the first page of up to 100 fields is asked for.
    EXPECT_EQ(lista->param("page"), "1");
    EXPECT_EQ(lista->param("limit"), "100");
    EXPECT_FALSE(lista->hasParam("search"));
}

TEST_F(FormCadastroMensagemTest, ChosenFieldReplacesTheSelectionWithItsAliasAndTheTemplateIsSaved)
{
    waitIdle();
    form->SpeedButtonNovo->click();
    waitIdle();
    typeText(form->EditDescricao, QStringLiteral("aviso"));
    form->MemoCorpoMensagem->setText(QStringLiteral("Prezado XXX, obrigado."));
    // "XXX" selected: replaced by the alias.
    selecionar(8, 11);
    // Index 1 replaces "XXX" (8 to 11) with the 16-character "{{NOME_TITULAR}}", so the cursor
    // lands at 8 + 16 = 24 with the selection dropped.
    form->ComboBoxAliasMensagem->setItemIndex(1);
    EXPECT_EQ(form->MemoCorpoMensagem->text(),
              QStringLiteral("Prezado {{NOME_TITULAR}}, obrigado."));
    EXPECT_EQ(form->MemoCorpoMensagem->textCursor().position(), 24);
    EXPECT_FALSE(form->MemoCorpoMensagem->textCursor().hasSelection());
    // The cursor inside a word splits it; "SELECIONE" inserts nothing.
    selecionar(2, 2);
    // With no selection at position 2, the alias is inserted between "Pr" and "ezado" and nothing
    // is removed.
    form->ComboBoxAliasMensagem->setItemIndex(2);
    EXPECT_EQ(form->MemoCorpoMensagem->text(),
              QStringLiteral("Pr{{NUMERO_CONTRATO}}ezado {{NOME_TITULAR}}, obrigado."));
    form->ComboBoxAliasMensagem->setItemIndex(0);
    EXPECT_EQ(form->MemoCorpoMensagem->text(),
              QStringLiteral("Pr{{NUMERO_CONTRATO}}ezado {{NOME_TITULAR}}, obrigado."));
    // Enter, then idle, lets the typed type code resolve before saving; the saved row later shows
    // it as "COBRANÇA".
    typeText(form->EditListaTipoMensagem, QStringLiteral("560"));
    pressKey(form->EditListaTipoMensagem, Qt::Key_Return);
    waitIdle();
    // A last choice just before saving; the body is checked only by its start, so where this alias
    // lands is not tested.
    form->ComboBoxAliasMensagem->setItemIndex(3);

    form->SpeedButtonSalvar->click();
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    // The description typed in lower case is sent upper-cased.
    EXPECT_EQ(body.value("descricao").toString(), QStringLiteral("AVISO"));
    EXPECT_TRUE(
        body.value("corpoMensagem").toString().startsWith(QStringLiteral("Pr{{NUMERO_CONTRATO}}")));
    EXPECT_EQ(body.value("listaTipoMensagem").toInteger(), 560);
    // The choice is never saved, and goes back to "SELECIONE".
    EXPECT_FALSE(body.contains("aliasMensagem"));
    EXPECT_EQ(form->ComboBoxAliasMensagem->itemIndex(), 0);

    // Finds the saved record's row in the list to check how its type is shown.
    search(QStringLiteral("AVISO"));
    TMensagemFrameAdapter *row
        = frameOf(&TMensagemFrameAdapter::LabelDescricao, QStringLiteral("AVISO"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LabelTipoMensagem->text(), QStringLiteral("COBRANÇA"));
}

TEST_F(FormCadastroMensagemTest, EmptyRequiredFieldsStopTheSave)
{
    waitIdle();
    form->SpeedButtonNovo->click();
    form->SpeedButtonSalvar->click();
    waitIdle();
    // Both warnings come in one message, each ending in "\r\n", and no POST follows.
    EXPECT_EQ(dialogs.messageTexts().join(QString()),
              QStringLiteral("WARNING:O campo Descrição não possui um valor válido.\r\n"
                             "WARNING:O campo Corpo da Mensagem não possui um valor válido.\r\n"));
    EXPECT_EQ(demo.backend().count("POST", "/mensagem"), 0u);
}

// The field list fails before the window opens.
class FormCadastroMensagemFalhaTest : public FormCadastroMensagemTest
{
protected:
    FormCadastroMensagemFalhaTest()
    {
        // A 500 reply whose body is the warning text that the window shows as is.
        demo.backend().on(
            "GET", "/campo-mensagem", FakeReply::text("WARNING:Campos indisponíveis.", 500));
    }
};

TEST_F(FormCadastroMensagemFalhaTest, FailingFieldListShowsItsTextAndTheWindowStays)
{
    // The list request runs in the background, so the message appears only some time after the
    // window opens.
    ASSERT_TRUE(waitFor([this] { return !dialogs.messageTexts().isEmpty(); }));
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Campos indisponíveis.") });
    // On failure the combo keeps only the placeholder, and the window stays registered as open.
    EXPECT_EQ(itens(), QStringList { "SELECIONE" });
    EXPECT_EQ(TApplicationZunta::GetInstance().FormOpened(QStringLiteral("TFormCadastroMensagem")),
              form);
}

// The field list answers after the window was closed.
class FormCadastroMensagemLentaTest : public FormCadastroMensagemTest
{
protected:
    FormCadastroMensagemLentaTest()
    {
        FakeReply lenta = FakeReply::json(
            R"({"listHelper":[{"descricao":"NOME DO TITULAR","aliasCampo":"{{NOME_TITULAR}}"}]})");
        // The delay leaves the reply pending long enough for the test to close the window first.
        lenta.delay = std::chrono::milliseconds(300);
        demo.backend().on("GET", "/campo-mensagem", lenta);
    }
};

TEST_F(FormCadastroMensagemLentaTest, AFieldListArrivingAfterTheWindowClosedGoesNowhere)
{
    // Waits until the request has gone out, so the close below happens while its reply is still
    // pending.
    ASSERT_TRUE(waitFor([this] { return demo.backend().count("GET", "/campo-mensagem") == 1; }));
    const QPointer<TFormCadastroMensagem> janela(form);
    form->SpeedButtonClose->click();
    // Cleared because the window is deleted by the close; the QPointer checks that deletion.
    form = nullptr;
    FlushDeletes();
    ASSERT_TRUE(janela.isNull());

    // After the delayed reply's thread ends, processEvents delivers anything it queued. No dialog
    // may appear for the closed window.
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

} // namespace
