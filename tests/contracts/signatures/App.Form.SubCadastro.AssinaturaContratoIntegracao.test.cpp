/*
 * Drives the contract-subscription sub-form through a fake back end and checks what the clerk sees
 * and what lands in the presenter's dataset. SetUp logs in, scripts the subscription list of
 * contract 9, builds the form with every permission granted, loads the list into the dataset and
 * fills one row frame per record. The tests then act through the form's buttons, its row frames
 * and its item controls. They check which card edits are enabled, which dialogs the scripted
 * dialogs recorded and which values the dataset holds afterwards. Helpers find a visible row by
 * its code, open a row for editing, locate a record by id and save while clearing earlier
 * messages.
 */
#include "App.Form.SubCadastro.AssinaturaContratoIntegracao.h"

#include "App.Adapter.Frame.AssinaturaContratoIntegracao.h"
#include "App.Base.Presenter.SubCadastro.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.ItemControl.h"
#include "Common.Dto.ListaSistema.h"

#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Expected message texts are compared whole, kind prefix included, with what the scripted dialogs
// recorded.
const QString kAvisoDesativar
    = QStringLiteral("WARNING:Ao desativar ou suspender uma assinatura, as mensalidades aguardando "
                     "pagamento ou vencidas também são removidas.");
// The first of the two questions a removal asks; the second is the generic "Remover registro?"
// checked in the removal test.
const QString kPerguntaRemover
    = QStringLiteral("QUESTION:Ao remover uma assinatura, as mensalidades aguardando pagamento "
                     "ou vencidas também são removidas.\r\nDeseja prosseguir?");

// Contract 9's subscriptions: SUB-1 with a token of blanks only, SUB-2 tokenised and inactive.
const char *const kAssinaturas
    = R"({"total":2,"pages":1,"listHelper":[)"
      R"({"id":601,"idPessoaIntegracaoApi":31,"listaStatusGeral":408,"statusGeral":"ATIVO",)"
      R"("codigoStatusGeral":"A","codigoAssinaturaIntegracao":"SUB-1","tokenCartaoCredito":"   ",)"
      R"("idContrato":9},)"
      R"({"id":602,"idPessoaIntegracaoApi":32,"listaStatusGeral":409,"statusGeral":"INATIVO",)"
      R"("codigoStatusGeral":"I","codigoAssinaturaIntegracao":"SUB-2","tokenCartaoCredito":"TK1",)"
      R"("idContrato":9}]})";

// Fixture: each test gets a fresh application, back end, connection and form, already showing the
// two rows of contract 9.
class AssinaturaContratoIntegracaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Logging in comes before the form is built, so the list request made later in SetUp goes
        // out on a logged-in connection.
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        // Only contract 9's list is scripted, which is why IdPrincipal is set to 9 below.
        demo.backend().on(
            "GET", "/assinatura-contrato-integracao/contrato/9", FakeReply::json(kAssinaturas));
        form.reset(TFormBase::Create<TFormSubCadastroAssinaturaContratoIntegracao>());
        ASSERT_NE(form, nullptr);
        // All four permissions are switched on so the insert, edit and remove buttons act instead
        // of being refused.
        form->FPermissionInserir = form->FPermissionEditar = form->FPermissionRemover = true;
        form->FPermissionVisualizar = true;
        presenter = form->PresenterSubCadastro();
        // The presenter appends the id of each removed record to this list; the removal test
        // expects "602" there.
        presenter->SetListRemove(&removidos);
        form->show();
        // The order matters: the form is shown, the parent id set, the list fetched into the
        // dataset, and only then are the row frames built from it.
        presenter->IdPrincipal = 9;
        presenter->findByFilterToDataSet();
        form->executeFillDadosSubCadastro(true);
        waitIdle();
    }
    void TearDown() override
    {
        waitIdle();
        // The form goes before FlushDeletes, so its deferred deletions run while the application
        // guard, declared first and destroyed last, still exists.
        form.reset();
        FlushDeletes();
    }

    TAssinaturaContratoIntegracaoFrameAdapter *rowOf(const QString &ACodigo) const
    {
        // Deferred deletions are flushed first so frames from an earlier fill are gone; hidden
        // frames are skipped as well. When no row matches, a failure is recorded and null is
        // returned.
        FlushDeletes();
        for (auto *row : form->VertScrollBoxDados->content()
                             ->findChildren<TAssinaturaContratoIntegracaoFrameAdapter *>())
            if (!row->isHidden() && row->LabelCodigoAssinaturaIntegracao->text() == ACodigo)
                return row;
        ADD_FAILURE() << "no row " << ACodigo.toStdString();
        return nullptr;
    }
    void edit(const QString &ACodigo)
    {
        // A successful edit leaves the list tab; the assertion stops the test early if the row did
        // not open.
        rowOf(ACodigo)->SpeedButtonEdit->click();
        waitIdle();
        ASSERT_FALSE(form->IsListTabActive());
    }
    // The five card fields whose enabled state depends on whether the subscription already has a
    // card token.
    QList<TEdit *> cardEdits() const
    {
        return { form->EditNomeImpressoCartao,
                 form->EditNumeroCartao,
                 form->EditMesExpiracaoCartao,
                 form->EditAnoExpiracaoCartao,
                 form->EditCodigoSegurancaCartao };
    }
    bool locate(std::int64_t AId) const
    {
        // The filter is turned off so Locate searches every record, including ones the form hid.
        TMemTable &table = presenter->DataSetInfo();
        table.SetFiltered(false);
        return table.Locate(QStringLiteral("ID"), TFieldValue(AId));
    }
    QString text(const char *AColumn) const
    {
        return presenter->DataSetInfo().FieldByName(QLatin1String(AColumn))->AsString();
    }
    void save()
    {
        // Earlier messages are cleared so that value(0) afterwards is the save's own message,
        // kSuccess when it worked.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }

    ApplicationGuard application;
    // The demo back end is built from the seed file in the source tree; it must be declared before
    // fake, which is constructed from demo.backend().
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormSubCadastroAssinaturaContratoIntegracao> form;
    TBaseSubCadastroPresenter *presenter = nullptr;
    QStringList removidos;
};

TEST_F(AssinaturaContratoIntegracaoTest, RowsShowStatusAndCode)
{
    auto *row = rowOf(QStringLiteral("SUB-2"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LabelStatusGeral->text(), QStringLiteral("INATIVO"));
    EXPECT_EQ(row->LabelTitleCodigoAssinaturaIntegracao->text(),
              QStringLiteral("Código do Cliente na API:"));
}

// A token of blanks counts as none: the card can be typed; a real token locks the card, also
// after the row is saved again.
TEST_F(AssinaturaContratoIntegracaoTest, TokenLocksTheCardEdits)
{
    // SUB-1's token is only blanks, so the card stays typeable; the token and API code edits stay
    // disabled in either case.
    edit(QStringLiteral("SUB-1"));
    for (TEdit *card : cardEdits())
        EXPECT_TRUE(card->isEnabled()) << card->objectName().toStdString();
    EXPECT_FALSE(form->EditTokenCartaoCredito->isEnabled());
    EXPECT_FALSE(form->EditCodigoAssinaturaIntegracao->isEnabled());
    form->SpeedButtonRetornar->click();
    waitIdle();

    // SUB-2 holds the real token "TK1", so all five card edits are locked.
    edit(QStringLiteral("SUB-2"));
    for (TEdit *card : cardEdits())
        EXPECT_FALSE(card->isEnabled()) << card->objectName().toStdString();
    // Saving the tokenised row and opening it again must not unlock the card.
    save();
    ASSERT_EQ(dialogs.messageTexts().value(0), kSuccess);
    edit(QStringLiteral("SUB-2"));
    for (TEdit *card : cardEdits())
        EXPECT_FALSE(card->isEnabled()) << card->objectName().toStdString();
}

// A new subscription after a tokenised one takes a card, whichever way the clerk left the
// tokenised one: "+" over it, "Retornar" and "+", or a save and "+".
TEST_F(AssinaturaContratoIntegracaoTest, ANewSubscriptionAfterATokenisedOneTakesACard)
{
    // Checks that a fresh record is showing: the edit tab, an empty token and every card edit
    // enabled; ARoad names the path taken in each failure.
    const auto cardTakesTyping = [this](const char *ARoad) {
        ASSERT_FALSE(form->IsListTabActive()) << ARoad;
        EXPECT_TRUE(form->EditTokenCartaoCredito->text().isEmpty()) << ARoad;
        for (TEdit *card : cardEdits())
            EXPECT_TRUE(card->isEnabled()) << ARoad << ": " << card->objectName().toStdString();
    };
    edit(QStringLiteral("SUB-2"));
    form->SpeedButtonNovoEdicao->click();
    waitIdle();
    cardTakesTyping("\"+\" over it");
    form->SpeedButtonRetornar->click();
    waitIdle();

    edit(QStringLiteral("SUB-2"));
    form->SpeedButtonRetornar->click();
    waitIdle();
    form->SpeedButtonNovo->click();
    waitIdle();
    cardTakesTyping("\"Retornar\" and \"+\"");
    form->SpeedButtonRetornar->click();
    waitIdle();

    edit(QStringLiteral("SUB-2"));
    save();
    // After a save the form may be back on the list or still on the edit tab, so the next line
    // clicks the "+" button of whichever one is showing.
    ASSERT_EQ(dialogs.messageTexts().value(0), kSuccess);
    (form->IsListTabActive() ? form->SpeedButtonNovo : form->SpeedButtonNovoEdicao)->click();
    waitIdle();
    cardTakesTyping("a save and \"+\"");
}

// A new subscription starts active, takes a card, and no diagnostic shows the card.
TEST_F(AssinaturaContratoIntegracaoTest, NewSubscriptionStartsActiveAndKeepsTheTypedCard)
{
    // executeNovo is called directly with the list's "+" button as sender, without opening any row
    // first.
    form->executeNovo(form->SpeedButtonNovo);
    waitIdle();
    EXPECT_EQ(form->EditListaStatusGeral->text(), QStringLiteral("ATIVO"));
    for (TEdit *card : cardEdits())
        EXPECT_TRUE(card->isEnabled()) << card->objectName().toStdString();
    // Focus goes to the first card field before typing, as a clerk would start.
    form->EditNomeImpressoCartao->setFocus();
    typeText(form->EditNomeImpressoCartao, QStringLiteral("maria souza"));
    typeText(form->EditNumeroCartao, QStringLiteral("4111111111111111"));
    typeText(form->EditMesExpiracaoCartao, QStringLiteral("12"));
    typeText(form->EditAnoExpiracaoCartao, QStringLiteral("2030"));
    typeText(form->EditCodigoSegurancaCartao, QStringLiteral("123"));
    save();
    ASSERT_EQ(dialogs.messageTexts().value(0), kSuccess);
    // The new record is still found under id 0 in the dataset after the save.
    ASSERT_TRUE(locate(0));
    EXPECT_EQ(text("NUMERO_CARTAO"), QStringLiteral("4111111111111111"));
    // The name was typed in lower case; the stored value is upper case.
    EXPECT_EQ(text("NOME_IMPRESSO_CARTAO"), QStringLiteral("MARIA SOUZA"));
    EXPECT_EQ(text("CODIGO_STATUS_GERAL"), QStringLiteral("A"));
    EXPECT_EQ(text("STATUS_GERAL"), QStringLiteral("ATIVO"));
    // Every text shown in a dialog during the test is scanned for the card's leading digits.
    for (const QString &shown : dialogs.shownTexts())
        EXPECT_FALSE(shown.contains(QStringLiteral("4111"))) << shown.toStdString();
}

// The row's status code follows the status chosen, so the contract save judges the row as
// shown; the row keeps its link to the payment API across the edit.
TEST_F(AssinaturaContratoIntegracaoTest, ChosenStatusIsStoredWithItsCodeAndTheLinkStays)
{
    edit(QStringLiteral("SUB-1"));
    // Status 409 is SUB-2's list entry for INATIVO in the fixture JSON; setting it through the
    // item control runs the status handler, which shows the warning.
    presenter->FindItemControl(QStringLiteral("EditListaStatusGeral"))
        ->SetValueControl(QStringLiteral("409"));
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kAvisoDesativar });
    save();
    ASSERT_EQ(dialogs.messageTexts().value(0), kSuccess);
    ASSERT_TRUE(locate(601));
    EXPECT_EQ(text("CODIGO_STATUS_GERAL"), QStringLiteral("I"));
    EXPECT_EQ(text("STATUS_GERAL"), QStringLiteral("INATIVO"));
    // 31 is SUB-1's idPessoaIntegracaoApi in the fixture, so the link to the API survives the
    // status change.
    EXPECT_EQ(presenter->DataSetInfo()
                  .FieldByName(QStringLiteral("ID_PESSOA_INTEGRACAO_API"))
                  ->AsLargeInt(),
              31);
    EXPECT_EQ(text("CODIGO_ASSINATURA_INTEGRACAO"), QStringLiteral("SUB-1"));
}

TEST_F(AssinaturaContratoIntegracaoTest, OnlyAnInactiveStatusWarns)
{
    // "A", "a" and empty do not warn, while "c" warns as well as "I". So the check is not an
    // equality test against "I", and "a" counts as active just like "A".
    const std::pair<const char *, bool> cases[]
        = { { "A", false }, { "a", false }, { "", false }, { "c", true }, { "I", true } };
    for (const auto &[codigo, avisa] : cases) {
        dialogs.clearMessages();
        TListaSistemaDto status;
        status.Codigo = QString::fromLatin1(codigo);
        // The handler is called directly with a status object, with no form edit involved.
        form->ProcPesquisaStatusGeral(&status, TTypeEventProc::epSearch);
        EXPECT_EQ(dialogs.messageTexts(), avisa ? QStringList { kAvisoDesativar } : QStringList())
            << "code " << codigo;
    }
    dialogs.clearMessages();
    // A clear event passes no status object at all and must not warn.
    form->ProcPesquisaStatusGeral(nullptr, TTypeEventProc::epClear);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The warning is for the clerk choosing a status that ends the subscription: opening one that
// is inactive already, or saving it untouched, warns of nothing.
TEST_F(AssinaturaContratoIntegracaoTest, AnInactiveSubscriptionOpenedAndSavedWarnsOfNothing)
{
    // Opening a row that is already inactive fills the status edit without running the warning
    // path.
    edit(QStringLiteral("SUB-2"));
    EXPECT_EQ(form->EditListaStatusGeral->text(), QStringLiteral("INATIVO"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
}

TEST_F(AssinaturaContratoIntegracaoTest, RemovalAsksTwiceAndStopsAtTheFirstNo)
{
    // Only one answer is scripted: the first question gets No, so the second question never comes
    // and both records stay.
    dialogs.answerQuestion(kNo);
    rowOf(QStringLiteral("SUB-2"))->SpeedButtonRemove->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPerguntaRemover });
    EXPECT_EQ(presenter->AllRecordCount(), 2);

    dialogs.clearMessages();
    // Both questions answered Yes: the record is removed from the dataset and its id goes to the
    // removal list.
    dialogs.answerQuestions({ kYes, kYes });
    rowOf(QStringLiteral("SUB-2"))->SpeedButtonRemove->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kPerguntaRemover, QStringLiteral("QUESTION:Remover registro?") }));
    EXPECT_EQ(presenter->AllRecordCount(), 1);
    // The removed id is recorded as text, taken from SUB-2's id 602.
    EXPECT_EQ(removidos, QStringList { "602" });
}

} // namespace
