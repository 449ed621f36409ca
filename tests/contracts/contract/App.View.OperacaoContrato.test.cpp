/*
 * Drives the contract operation views the way a clerk would, filling their controls, pressing
 * Gravar and answering scripted questions, while a fake back end records what is sent. A template
 * fixture logs in, creates one view and counts how many times it closes; each view's fixture adds
 * the lookup replies its item controls need. The tests check the dialogs in order, the JSON body
 * posted, and whether the view closed, kept its values or was cleared for the next entry. A
 * parameterized suite opens every operation view in a state it must refuse and checks that the
 * refusal comes before any question and that nothing is posted. Teardown waits for worker threads
 * to end before the view is destroyed.
 */
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Presenter.AlterarDataUltimaCobranca.h"
#include "App.View.AlterarDataUltimaCobranca.h"
#include "App.View.AtualizacaoTitular.h"
#include "App.View.Sub.Contrato.AlterarMotivoEncerramento.h"
#include "App.View.Sub.EmissaoCartao.h"
#include "Common.Lib.Utils.h"

#include "AniIndicator.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "RestRequest.h"
#include "Shapes.h"

#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Parses a recorded body into a JSON object; a body that is not a JSON object yields an empty one,
// so the field checks then fail on their values.
QJsonObject operacaoJsonOf(const std::string &ABody)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(ABody)).object();
}

// A contract operation view, unhosted, for a logged-in user; its closing is counted.
template<class TView>
class OperacaoContratoViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Waits for pending events first, so that nothing left over from an earlier test reaches
        // this view.
        waitIdle();
        // The login reply must be registered before Logar runs, because logging in asks for
        // /acesso.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        view.reset(TFormBase::Create<TView>());
        // Counts the closings instead of closing anything, so a test can tell whether a successful
        // save closed the view.
        view->ProcCloseForm = [this] { ++closed; };
    }
    void TearDown() override
    {
        // No worker may outlive the view it reports to.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        // The view is destroyed before the application instance is reset, and deferred deletions
        // are then flushed so that none of them runs during the next test.
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
    }

    // Presses Gravar and waits for the operation, when one starts, to end.
    void gravar()
    {
        view->RectangleGravar->click();
        waitIdle();
    }
    // Finds the presenter's item control registered under that name; the name must be one the
    // presenter knows, because the result is dereferenced without a check.
    TItemControl &item(const char *AControl) const
    {
        return *view->Presenter().FindItemControl(QLatin1String(AControl));
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TView> view;
    int closed = 0;
};

// --- Closing reason ------------------------------------------------------------------------

const char *const kMotivoPath = "/contrato/alterar-motivo-encerramento";
// The confirmation question; the tests expect it only once validation has passed.
const QString kMotivoQuestion
    = QStringLiteral("QUESTION:Confirma gerar a alteração do motivo de encerramento do contrato?");

class AlterarMotivoEncerramentoTest
    : public OperacaoContratoViewTest<TFormSubViewContratoAlterarMotivoEncerramento>
{
protected:
    void SetUp() override
    {
        OperacaoContratoViewTest::SetUp();
        backend.on(
            "GET",
            "/motivo/pesquisa/3",
            FakeReply::json(R"({"id":3,"descricao":"DESISTÊNCIA","codigoTipoMotivo":"09"})"));
        // This contract id is above the 32-bit range, and the accepted-change test reads it back
        // from the posted body.
        view->SetIdContrato(5000000001);
        // Setting the value runs the reason lookup, which is why its reply is registered just
        // above.
        item("EditMotivo").SetValueControl(QStringLiteral("3"));
        view->DateEditDataFinal->setDate(EncodeDate(2026, 11, 30));
    }
};

TEST_F(AlterarMotivoEncerramentoTest, OpensWithTodayAndAsksForTheOccurrenceBeforeAnyQuestion)
{
    EXPECT_EQ(view->LabelTitleForm->text(),
              QStringLiteral("ALTERAR MOTIVO DE ENCERRAMENTO DO CONTRATO"));
    auto fresh = std::unique_ptr<TFormSubViewContratoAlterarMotivoEncerramento>(
        TFormBase::Create<TFormSubViewContratoAlterarMotivoEncerramento>());
    // A freshly created view is checked separately because this fixture's view already has its
    // date overwritten.
    EXPECT_EQ(fresh->DateEditDataFinal->date(), Date());
    fresh.reset();

    // Gravar with an empty occurrence must warn before the question is asked, and must send
    // nothing.
    gravar();

    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:É necessário preencher o campo ocorrência manual para prosseguir.") });
    EXPECT_EQ(backend.count("POST", kMotivoPath), 0U);
    EXPECT_EQ(closed, 0);
}

TEST_F(AlterarMotivoEncerramentoTest, AnsweringNoKeepsEveryValue)
{
    // Answering No must leave the reason, the occurrence and the view exactly as they were.
    dialogs.answerQuestion(kNo);
    view->MemoOcorrencia->setText(QStringLiteral("TEXTO"));

    gravar();

    EXPECT_EQ(dialogs.messageTexts(), QStringList { kMotivoQuestion });
    EXPECT_EQ(backend.count("POST", kMotivoPath), 0U);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(item("EditMotivo").Id, 3);
    EXPECT_EQ(view->MemoOcorrencia->text(), QStringLiteral("TEXTO"));
}

TEST_F(AlterarMotivoEncerramentoTest, AnAcceptedChangeIsSentAndClosesTheView)
{
    backend.on("POST", kMotivoPath, FakeReply::empty(200));
    dialogs.answerQuestion(kYes);
    view->MemoOcorrencia->setText(QStringLiteral("TEXTO"));

    gravar();

    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kMotivoQuestion, kSuccess }));
    const auto request = backend.last("POST", kMotivoPath);
    ASSERT_TRUE(request);
    const QJsonObject body = operacaoJsonOf(request->body);
    EXPECT_EQ(body.value("id").toInteger(), 5000000001);
    EXPECT_EQ(body.value("idMotivo").toInteger(), 3);
    EXPECT_TRUE(body.value("dataFinal").toString().startsWith(QStringLiteral("2026-11-30")))
        << request->body;
    // The memo text is posted with a trailing "\r\n", so "TEXTO" arrives as "TEXTO\r\n".
    EXPECT_EQ(body.value("ocorrenciaManual").toString(), QStringLiteral("TEXTO\r\n"));
    // After a successful save the loading indicator is hidden again and the view has closed once.
    EXPECT_FALSE(view->AniIndicatorLoading->isVisible());
    EXPECT_EQ(closed, 1);
}

TEST_F(AlterarMotivoEncerramentoTest, ARefusalOrNoReplyLeavesTheViewOpenWithItsValues)
{
    backend.on("POST", kMotivoPath, FakeReply::text("WARNING:Contrato não está encerrado.", 400));
    // Every question is answered Yes, so that both Gravar presses below get past the confirmation.
    dialogs.answerAllQuestions(kYes);
    view->MemoOcorrencia->setText(QStringLiteral("TEXTO"));

    gravar();

    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { kMotivoQuestion, QStringLiteral("WARNING:Contrato não está encerrado.") }));
    EXPECT_EQ(closed, 0);

    dialogs.clearMessages();
    {
        std::unique_ptr<FakeBackend> gone = std::make_unique<FakeBackend>();
        FakeConnection unreachable { *gone };
        gone.reset();
        gravar();
    }
    const QStringList messages = dialogs.messageTexts();
    // Two messages: the question again, then the transport failure; the view stays open with all
    // its values.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("ERROR:Servidor indisponível no momento.")))
        << messages[1].toStdString();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(item("EditMotivo").Id, 3);
    EXPECT_EQ(view->DateEditDataFinal->date(), EncodeDate(2026, 11, 30));
    EXPECT_EQ(view->MemoOcorrencia->text(), QStringLiteral("TEXTO"));
}

// Types into a date edit from its start, as a person clicking into it does.
void digitarData(TDateEdit *AEdit, const QString &ADigitos)
{
    // Emptying the edit and putting the cursor at position 0 makes the typed digits fill the date
    // from its first position, so "0510" leaves the date incomplete.
    AEdit->setIsEmpty(true);
    AEdit->setFocus();
    AEdit->setCursorPosition(0);
    typeText(AEdit, ADigitos);
}

TEST_F(AlterarMotivoEncerramentoTest, AClosingDateTypedInPartIsRefusedBeforeAnything)
{
    backend.on("POST", kMotivoPath, FakeReply::empty(200));
    dialogs.answerAllQuestions(kYes);
    view->MemoOcorrencia->setText(QStringLiteral("TEXTO"));
    digitarData(view->DateEditDataFinal, QStringLiteral("0510"));

    gravar();

    // The incomplete date is refused by field validation before the question is asked, and nothing
    // is posted.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:O campo Data Encerramento não possui um valor válido.\r\n") });
    EXPECT_EQ(backend.count("POST", kMotivoPath), 0U);
    EXPECT_EQ(closed, 0);
}

// --- Last billing date ---------------------------------------------------------------------

const char *const kDataPath = "/contrato/alterar-data-ultima-cobranca-importacao";
const QString kDataQuestion
    = QStringLiteral("QUESTION:Confirma gerar a alteração da data da última cobrança paga nos "
                     "planos ativos do contrato selecionado?");

// Contract 77 is looked up when the edit is set, so the edit shows the holder name from the reply.
// The justification holds a bare "\n", which lets a test check how line breaks are sent.
class AlterarDataUltimaCobrancaTest
    : public OperacaoContratoViewTest<TFormViewAlterarDataUltimaCobranca>
{
protected:
    void SetUp() override
    {
        OperacaoContratoViewTest::SetUp();
        backend.on(
            "GET",
            "/contrato/pesquisa/77",
            FakeReply::json(R"({"id":77,"codigo":1234,"titular":"JOSÉ DA SILVA","idTitular":5})"));
        item("EditContrato").SetValueControl(QStringLiteral("77"));
        view->DateEditData->setDate(EncodeDate(2026, 10, 5));
        view->MemoJustificativa->setText(QStringLiteral("Migração\nda carteira"));
    }
};

TEST_F(AlterarDataUltimaCobrancaTest, AnAcceptedChangeIsReportedAndTheViewIsReadyForTheNext)
{
    backend.on("POST", kDataPath, FakeReply::empty(200));
    dialogs.answerQuestion(kYes);
    ASSERT_EQ(view->EditContrato->text(), QStringLiteral("JOSÉ DA SILVA"));

    gravar();

    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kDataQuestion, kSuccess }));
    const auto request = backend.last("POST", kDataPath);
    ASSERT_TRUE(request);
    const QJsonObject body = operacaoJsonOf(request->body);
    EXPECT_EQ(body.value("id").toInteger(), 77);
    EXPECT_TRUE(body.value("data").toString().startsWith(QStringLiteral("2026-10-05")))
        << request->body;
    // Each "\n" in the memo is sent as "\r\n", and a trailing "\r\n" is added.
    EXPECT_EQ(body.value("ocorrenciaManual").toString(),
              QStringLiteral("Migração\r\nda carteira\r\n"));
    // After a successful save the view clears its contract, date and justification for the next
    // entry and stays open.
    EXPECT_EQ(view->EditContrato->text(), QString());
    EXPECT_EQ(item("EditContrato").Id, 0);
    EXPECT_EQ(view->DateEditData->date(), Date());
    EXPECT_EQ(view->MemoJustificativa->text(), QString());
    EXPECT_EQ(closed, 0);
}

TEST_F(AlterarDataUltimaCobrancaTest, ARefusalShowsTheBackEndsTextAndKeepsTheValues)
{
    backend.on("POST", kDataPath, FakeReply::text("WARNING:Contrato sem planos ativos", 400));
    dialogs.answerQuestion(kYes);

    gravar();

    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { kDataQuestion, QStringLiteral("WARNING:Contrato sem planos ativos") }));
    EXPECT_EQ(item("EditContrato").Id, 77);
    EXPECT_EQ(view->DateEditData->date(), EncodeDate(2026, 10, 5));
    EXPECT_EQ(view->MemoJustificativa->text(), QStringLiteral("Migração\nda carteira"));
}

TEST_F(AlterarDataUltimaCobrancaTest, ADateTypedInPartIsRefusedAndNothingIsSent)
{
    backend.on("POST", kDataPath, FakeReply::empty(200));
    dialogs.answerAllQuestions(kYes);
    // The first entry is only part of a date; the second is a complete entry that is still not a
    // valid date. Both must be refused with the same message.
    for (const QString &digitos : { QStringLiteral("0510"), QStringLiteral("31022026") }) {
        // Messages are cleared on each pass, so each check sees only the dialogs of that pass.
        dialogs.clearMessages();
        digitarData(view->DateEditData, digitos);

        gravar();

        EXPECT_EQ(
            dialogs.messageTexts(),
            QStringList { QStringLiteral("WARNING:O campo Data não possui um valor válido.\r\n") })
            << digitos.toStdString();
    }
    EXPECT_EQ(backend.count("POST", kDataPath), 0U);
    EXPECT_EQ(item("EditContrato").Id, 77);
}

TEST_F(AlterarDataUltimaCobrancaTest, AnsweringNoSendsNothingAndAnEmptyFormIsSentAsItIs)
{
    dialogs.answerQuestion(kNo);
    gravar();
    EXPECT_EQ(backend.count("POST", kDataPath), 0U);
    EXPECT_EQ(item("EditContrato").Id, 77);

    backend.on("POST", kDataPath, FakeReply::empty(200));
    // The form is then emptied completely; the view still asks, and on Yes it posts id 0 and an
    // empty occurrence instead of refusing.
    view->Presenter().ManagerControls().Clear();
    view->MemoJustificativa->clear();
    view->DateEditData->setIsEmpty(true);
    dialogs.answerQuestion(kYes);
    gravar();

    const auto request = backend.last("POST", kDataPath);
    ASSERT_TRUE(request);
    const QJsonObject body = operacaoJsonOf(request->body);
    EXPECT_EQ(body.value("id").toInteger(), 0);
    EXPECT_EQ(body.value("ocorrenciaManual").toString(), QString());
}

// --- Every operation view: a refused "Gravar" asks, shows and sends nothing ----------------------

// One back end for the views: contract 77 (holder person 5) with member 39 (person 9), closing
// reason 3, payment forms "01" (cash) and "02" (cheque) by code.
class OperacaoContratoRecusaTest;
// One refusal case: how to open the view already filled, and the dialogs that Gravar must show.
struct CasoRecusa
{
    const char *Nome;
    // Opens the view filled as the clerk left it before pressing "Gravar".
    std::function<std::unique_ptr<TFormBaseViewOperacaoContrato>(OperacaoContratoRecusaTest &)>
        Abrir;
    // Each dialog is one entry; several invalid fields are joined into a single message, with
    // "\r\n" after each field.
    QStringList Mensagens;
};
// Lets gtest print a case by its name alone.
void PrintTo(const CasoRecusa &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class OperacaoContratoRecusaTest : public ::testing::TestWithParam<CasoRecusa>
{
public:
    void SetUp() override
    {
        waitIdle();
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1})"));
        backend.on(
            "GET",
            "/contrato/pesquisa/77",
            FakeReply::json(R"({"id":77,"codigo":1234,"titular":"JOSÉ DA SILVA","idTitular":5})"));
        backend.on("GET",
                   "/dependente-contrato/pesquisa/39",
                   FakeReply::json(R"({"id":39,"idPessoa":9,"pessoa":"MARIA DA SILVA",)"
                                   R"("cpfCnpj":"12345678909"})"));
        backend.on(
            "GET",
            "/motivo/pesquisa/3",
            FakeReply::json(R"({"id":3,"descricao":"DESISTÊNCIA","codigoTipoMotivo":"09"})"));
        // The payment-form lookup answers by the "search" parameter: "01" gives id 901, "02" gives
        // id 902, and any other code gives id 0.
        backend.on("GET", "/lista-sistema/pesquisa/0", [](const RecordedRequest &ARequest) {
            const std::string codigo = ARequest.param("search").value_or("");
            if (codigo == "01")
                return FakeReply::json(R"({"id":901,"codigo":"01","descricao":"DINHEIRO"})");
            if (codigo == "02")
                return FakeReply::json(R"({"id":902,"codigo":"02","descricao":"CHEQUE"})");
            return FakeReply::json(R"({"id":0})");
        });
        // These posts would succeed if sent, so only the view's own validation can keep them from
        // going out, and the test checks that none does.
        for (const char *path : { "/contrato/atualizar-titular",
                                  "/contrato/alterar-motivo-encerramento",
                                  "/dependente-contrato/validade-cartao" })
            backend.on("POST", path, FakeReply::empty(200));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        // Every question is answered Yes, so a refusal can only come from validation.
        dialogs.answerAllQuestions(kYes);
    }
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
    }

    // Static, so the case lambdas can reach a view's item controls without a fixture instance.
    static TItemControl &item(const TFormBaseViewOperacaoContrato &AView, const char *AControl)
    {
        return *AView.Presenter().FindItemControl(QLatin1String(AControl));
    }
    // The clerk selects what the edit shows and deletes it.
    static void apagar(TEdit *AEdit)
    {
        AEdit->setFocus();
        AEdit->selectAll();
        pressKey(AEdit, Qt::Key_Delete);
        // Lets the cleared text reach the item control before the case returns the view.
        waitIdle();
    }
    // Contract 77, member 39 as the new holder, a justification.
    static std::unique_ptr<TFormViewAtualizacaoTitular> titularPreenchido()
    {
        std::unique_ptr<TFormViewAtualizacaoTitular> titular(
            TFormBase::Create<TFormViewAtualizacaoTitular>());
        titular->show();
        item(*titular, "EditContrato").SetValueControl(QStringLiteral("77"));
        item(*titular, "EditNovoTitular").SetValueControl(QStringLiteral("39"));
        titular->MemoJustificativa->setText(QStringLiteral("PEDIDO DO TITULAR"));
        return titular;
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormBaseViewOperacaoContrato> view;
};

TEST_P(OperacaoContratoRecusaTest, IsRefusedBeforeAnyQuestionAndSendsNothing)
{
    const CasoRecusa &caso = GetParam();
    view = caso.Abrir(*this);
    waitIdle();
    // Messages raised while opening the view are dropped, so the not-found text expected in one
    // case has to come after Gravar is pressed.
    dialogs.clearMessages();

    view->RectangleGravar->click();
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(), caso.Mensagens);
    for (const char *path : { "/contrato/atualizar-titular",
                              "/contrato/alterar-motivo-encerramento",
                              "/dependente-contrato/validade-cartao" })
        EXPECT_EQ(backend.count("POST", path), 0U) << path;
    // Nothing was sent, so the loading indicator must not be left showing.
    EXPECT_FALSE(view->AniIndicatorLoading->isVisible());
}

// Builds the invalid-field message for a field title; callers add "\r\n" where the view does.
QString semValor(const char *ATitulo)
{
    return QStringLiteral("WARNING:O campo %1 não possui um valor válido.")
        .arg(QString::fromUtf8(ATitulo));
}

// Emptying the contract yields two field messages, contract and new holder, in one dialog. Typing
// "02" selects the cheque form, so all six cheque fields are reported together.
const CasoRecusa kCasosRecusa[] = {
    { "HolderWithTheNewHolderEmptied",
      [](OperacaoContratoRecusaTest &) -> std::unique_ptr<TFormBaseViewOperacaoContrato> {
          auto titular = OperacaoContratoRecusaTest::titularPreenchido();
          OperacaoContratoRecusaTest::apagar(titular->EditNovoTitular);
          return titular;
      },
      { semValor("Novo Titular") + QStringLiteral("\r\n") } },
    { "HolderWithTheContractEmptied",
      [](OperacaoContratoRecusaTest &) -> std::unique_ptr<TFormBaseViewOperacaoContrato> {
          auto titular = OperacaoContratoRecusaTest::titularPreenchido();
          OperacaoContratoRecusaTest::apagar(titular->EditContrato);
          return titular;
      },
      { semValor("Contrato") + QStringLiteral("\r\n") + semValor("Novo Titular")
        + QStringLiteral("\r\n") } },
    { "HolderWithoutJustification",
      [](OperacaoContratoRecusaTest &) -> std::unique_ptr<TFormBaseViewOperacaoContrato> {
          auto titular = OperacaoContratoRecusaTest::titularPreenchido();
          titular->MemoJustificativa->clear();
          return titular;
      },
      { QStringLiteral("WARNING:É necessário preencher o campo justificativa para prosseguir.") } },
    { "ClosingReasonTypedAndNotFound",
      [](OperacaoContratoRecusaTest &) -> std::unique_ptr<TFormBaseViewOperacaoContrato> {
          std::unique_ptr<TFormSubViewContratoAlterarMotivoEncerramento> motivo(
              TFormBase::Create<TFormSubViewContratoAlterarMotivoEncerramento>());
          motivo->show();
          motivo->SetIdContrato(5000000001);
          motivo->MemoOcorrencia->setText(QStringLiteral("TEXTO"));
          motivo->EditMotivo->setFocus();
          typeText(motivo->EditMotivo, QStringLiteral("99"));
          return motivo;
      },
      { QStringLiteral("WARNING:Informações não localizadas."),
        semValor("Motivo do Encerramento") + QStringLiteral("\r\n") } },
    { "CardPaidByChequeWithoutTheCheque",
      [](OperacaoContratoRecusaTest &) -> std::unique_ptr<TFormBaseViewOperacaoContrato> {
          std::unique_ptr<TFormSubViewEmissaoCartao> cartao(TFormSubViewEmissaoCartao::New());
          static const QStringList ids { QStringLiteral("12") };
          cartao->SetIds(ids).Execute();
          cartao->show();
          waitIdle();
          cartao->EditListaFormaPagamento->setFocus();
          cartao->EditListaFormaPagamento->selectAll();
          typeText(cartao->EditListaFormaPagamento, QStringLiteral("02"));
          return cartao;
      },
      { QStringList { semValor("Banco"),
                      semValor("Código Agência"),
                      semValor("Conta Bancária"),
                      semValor("Número Cheque"),
                      semValor("Proprietário Cheque"),
                      semValor("Vencimento") }
            .join(QStringLiteral("\r\n"))
        + QStringLiteral("\r\n") } },
};

// Each test takes its case's name, so names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Views,
                         OperacaoContratoRecusaTest,
                         ::testing::ValuesIn(kCasosRecusa),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

} // namespace
