/*
 * Tests the card issuing subview for three selected contract members against a scripted fake
 * backend. SetUp scripts the replies for the user's access, service 7, account 15 and the payment
 * form lookup by code, then logs in and opens the view. Opening registers callbacks that append
 * "sucesso", "erro" and "fechada" to eventos. Tests drive the fields through their item controls
 * and save with gravar, which queues the dialog answer before clicking. They then check the dialog
 * texts, the recorded events and the body of the last POST to the validity path.
 */
#include "App.View.Sub.EmissaoCartao.h"

#include "App.Base.Presenter.Cadastro.h"
#include "App.Base.Service.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Utils.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Shapes.h"

#include "FormatSettings.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

// The cash account row of the financial subsystem (not linked here), as far as its lookup reads
// it; registered only while a test runs.
class TContaDto final : public TBaseDto
{
    ZUNTA_CLASS(TContaDto)

    QString Descricao;
};
// Describes Descricao over the TBaseDto base for reflection; the class is left unregistered here
// and is registered by the contaDto fixture member instead.
BOOST_DESCRIBE_STRUCT(TContaDto, (TBaseDto), (Descricao))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TContaDto)

namespace {

// The save posts here; tests both script its reply and count or read the requests sent to it.
const char *const kEmissaoValidadePath = "/dependente-contrato/validade-cartao";
// Asked before every save that passes validation, and counted among the dialog texts even when
// answered no.
const QString kPerguntaEmissao = QStringLiteral(
    "QUESTION:Confirma gerar novas validades de cartões dos dependentes selecionados?");

// The account presenter of the financial subsystem, registered while a test runs.
class TContaTestePresenter final : public TBaseCadastroPresenter
{
public:
    // Takes the name registered by the contaPresenter fixture member, so a lookup of
    // "TContaPresenter" builds this class.
    TContaTestePresenter()
        : TBaseCadastroPresenter(QStringLiteral("TContaPresenter"))
    { }

protected:
    std::unique_ptr<TBaseEntity> CreateEntity() override { return nullptr; }
    std::unique_ptr<TBaseService> CreateService() override
    {
        // A plain base service under the account service name, with no overrides.
        return std::make_unique<TBaseService>(QStringLiteral("TContaService"));
    }
};

// The renewal of three members for a user whose account is 15; the payment forms "01" (cash)
// and "02" (cheque) answer by code.
class EmissaoCartaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Lets pending events settle before the backend is scripted and the view is built.
        waitIdle();
        // idConta 15 is the account the view proposes on opening; one test rescripts it to 0 and
        // logs in again.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1,"idConta":15})"));
        backend.on("GET",
                   "/servico/pesquisa/7",
                   FakeReply::json(R"({"id":7,"descricao":"2ª VIA CARTÃO","valor":12.5})"));
        backend.on("GET",
                   "/conta/pesquisa/15",
                   FakeReply::json(R"({"id":15,"descricao":"CAIXA INTERNO"})"));
        // Answers by the "search" parameter: "01" gives id 901, "02" gives id 902, and any other
        // code gives id 0, which the tests treat as not found.
        backend.on("GET", "/lista-sistema/pesquisa/0", [](const RecordedRequest &ARequest) {
            const std::string codigo = ARequest.param("search").value_or("");
            if (codigo == "01")
                return FakeReply::json(R"({"id":901,"codigo":"01","descricao":"DINHEIRO"})");
            if (codigo == "02")
                return FakeReply::json(R"({"id":902,"codigo":"02","descricao":"CHEQUE"})");
            return FakeReply::json(R"({"id":0})");
        });
        // Logs in after "/acesso" is scripted, so the session carries account 15 before the view
        // opens.
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        abrir();
    }
    void TearDown() override
    {
        // Background lookups must end before the view is destroyed; a thread still running fails
        // the test here.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        // The view goes first, then the application instance, then deferred deletes, so nothing
        // carries into the next test.
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
    }

    void abrir()
    {
        // Replaces any open view; a test that logs in again calls this a second time, and the
        // reset destroys the first view.
        view.reset(TFormSubViewEmissaoCartao::New());
        view->SetIds(ids)
            .SetProcSucessoValidadeCartao([this] { eventos << QStringLiteral("sucesso"); })
            .SetProcErroValidadeCartao([this] { eventos << QStringLiteral("erro"); })
            .Execute();
        // Set after Execute; closing appends "fechada" after the success or error event, and tests
        // expect that order.
        view->ProcCloseForm = [this] { eventos << QStringLiteral("fechada"); };
        waitIdle();
    }
    TItemControl &item(const char *AControl) const
    {
        // The name must match a control the presenter holds, since the result is dereferenced as
        // is.
        return *view->Presenter().FindItemControl(QLatin1String(AControl));
    }
    // The payment form typed by its code, as the clerk does.
    void formaPagamento(const QString &ACodigo)
    {
        view->EditListaFormaPagamento->setText(ACodigo);
        // The search runs with the typed text, which reaches the scripted handler as the "search"
        // parameter.
        item("EditListaFormaPagamento").ClickSearch();
    }
    void gravar(int AResposta)
    {
        // The answer is queued before the click that raises the question.
        dialogs.answerQuestion(AResposta);
        view->RectangleGravar->click();
        waitIdle();
    }
    QJsonObject enviado() const
    {
        const auto request = backend.last("POST", kEmissaoValidadePath);
        // With no POST made, this yields an empty object, so reading a key gives 0 or an empty
        // string.
        return request ? QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object()
                       : QJsonObject();
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    const TClassRegistration contaDto { TContaDto::StaticClassInfo() };
    const TClassRegistration contaPresenter {
        QStringLiteral("TContaPresenter"),
        TPresenterFactory([] { return TBasePresenter::Create<TContaTestePresenter>(); })
    };
    // Three members: the value shown is three times the service price, and the POST lists them in
    // this order.
    const QStringList ids { QStringLiteral("5000000001"),
                            QStringLiteral("12"),
                            QStringLiteral("13") };
    std::unique_ptr<TFormSubViewEmissaoCartao> view;
    QStringList eventos;
};

TEST_F(EmissaoCartaoTest, OpensAYearAheadWithTheUsersAccountAndCashPayment)
{
    EXPECT_EQ(view->windowTitle(), QStringLiteral("EMISSÃO DE CARTÕES"));
    // The proposed validity is today plus 365 days; account 15 and cash (901) are proposed, and
    // the cheque block stays hidden.
    EXPECT_EQ(view->DateEditData->date(), Date() + 365);
    EXPECT_EQ(item("EditContaEntrada").Id, 15);
    EXPECT_EQ(view->EditContaEntrada->text(), QStringLiteral("CAIXA INTERNO"));
    EXPECT_EQ(item("EditListaFormaPagamento").Id, 901);
    EXPECT_FALSE(view->RectangleChequeRecebimento->isVisible());
    EXPECT_FALSE(view->EditValorServico->isEnabled());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
}

TEST_F(EmissaoCartaoTest, AUserWithoutAnAccountOpensWithTheAccountEmpty)
{
    backend.on("GET", "/acesso", FakeReply::json(R"({"id":1,"idConta":0})"));
    fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
    abrir();
    EXPECT_EQ(item("EditContaEntrada").Id, 0);
    EXPECT_EQ(view->EditContaEntrada->text(), QString());
    // With idConta 0, no account lookup is made at all.
    EXPECT_EQ(backend.count("GET", "/conta/pesquisa/0"), 0U);
}

TEST_F(EmissaoCartaoTest, TheValueIsTheServicePriceForEveryMemberAndTheChequeBlockFollowsTheForm)
{
    item("EditServico").SetValueControl(QStringLiteral("7"));
    // Service 7 costs 12.5; with 3 members, 3 × 12.5 = 37.5, shown with a comma as the decimal
    // mark.
    EXPECT_EQ(view->EditValorServico->text(), QStringLiteral("37,50"));
    item("EditServico").Clear();
    EXPECT_EQ(view->EditValorServico->text(), QString());

    formaPagamento(QStringLiteral("02"));
    EXPECT_EQ(item("EditListaFormaPagamento").Id, 902);
    // isVisibleTo checks the block within the layout, whether or not the window itself is shown.
    EXPECT_TRUE(view->RectangleChequeRecebimento->isVisibleTo(view->LayoutCampos));
    formaPagamento(QStringLiteral("01"));
    EXPECT_FALSE(view->RectangleChequeRecebimento->isVisibleTo(view->LayoutCampos));
    formaPagamento(QStringLiteral("02"));
    // Clearing the form after a cheque hides the block again.
    item("EditListaFormaPagamento").Clear();
    EXPECT_FALSE(view->RectangleChequeRecebimento->isVisibleTo(view->LayoutCampos));
}

TEST_F(EmissaoCartaoTest, AnAcceptedRenewalRunsTheSuccessProcedureAndCloses)
{
    backend.on("POST", kEmissaoValidadePath, FakeReply::empty(200));
    item("EditServico").SetValueControl(QStringLiteral("7"));

    // Answering no sends nothing and fires no callback, but the question still counts, which is
    // why two questions appear later.
    gravar(kNo);
    EXPECT_EQ(backend.count("POST", kEmissaoValidadePath), 0U);
    EXPECT_TRUE(eventos.isEmpty());

    gravar(kYes);
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kPerguntaEmissao, kPerguntaEmissao, kSuccess }));
    EXPECT_EQ(eventos, (QStringList { QStringLiteral("sucesso"), QStringLiteral("fechada") }));
    const auto request = backend.last("POST", kEmissaoValidadePath);
    ASSERT_TRUE(request);
    const QJsonObject body = enviado();
    EXPECT_EQ(
        body.value("listDependenteContrato").toObject().value("listHelper").toArray(),
        (QJsonArray { QStringLiteral("5000000001"), QStringLiteral("12"), QStringLiteral("13") }))
        << request->body;
    EXPECT_EQ(body.value("idServico").toInteger(), 7);
    EXPECT_EQ(body.value("idContaEntrada").toInteger(), 15);
    EXPECT_EQ(body.value("listaFormaPagamento").toInteger(), 901);
    // startsWith, because the sent date carries a time part after the day.
    EXPECT_TRUE(body.value("dataValidadeCartao")
                    .toString()
                    .startsWith(FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date() + 365)))
        << request->body;
    // Cash: the cheque still goes, with today's date and empty values.
    EXPECT_EQ(body.value("idBancoChequeRecebimento").toInteger(), 0);
    EXPECT_EQ(body.value("agenciaChequeRecebimento").toInteger(), 0);
    EXPECT_EQ(body.value("numeroChequeRecebimento").toInteger(), 0);
    EXPECT_EQ(body.value("contaChequeRecebimento").toString(), QString());
    EXPECT_TRUE(body.value("dataChequeRecebimento")
                    .toString()
                    .startsWith(FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date())))
        << request->body;
}

// A validity or cheque date typed in part is refused before the question: no card is renewed
// and charged without its validity.
TEST_F(EmissaoCartaoTest, ADateTypedInPartIsRefusedBeforeTheQuestionAndNothingIsSent)
{
    backend.on("POST", kEmissaoValidadePath, FakeReply::empty(200));
    item("EditServico").SetValueControl(QStringLiteral("7"));
    // A cheque makes the cheque block and its due date take part in validation, giving the second
    // case.
    formaPagamento(QStringLiteral("02"));
    struct Caso
    {
        TDateEdit *data;
        QString mensagem;
    };
    for (const Caso &caso :
         { Caso { view->DateEditData,
                  QStringLiteral("WARNING:O campo Data não possui um valor válido.") },
           Caso { view->DateEditVencimentoChequeRecebimento,
                  QStringLiteral("WARNING:O campo Vencimento não possui um valor válido.") } }) {
        // Cleared on each pass so each check sees only that date's warning.
        dialogs.clearMessages();
        const TDateTime antes = caso.data->date();
        caso.data->setIsEmpty(true);
        caso.data->setFocus();
        caso.data->setCursorPosition(0);
        // Six digits typed into an empty date leave it incomplete, and the save refuses it with
        // the field's warning and no question.
        typeText(caso.data, QStringLiteral("311220"));

        gravar(kYes);

        EXPECT_EQ(dialogs.messageTexts(), QStringList { caso.mensagem });
        // A zero date means the field was empty before, so it is emptied again rather than set to
        // zero.
        if (antes == 0.0)
            caso.data->setIsEmpty(true);
        else
            caso.data->setDate(antes);
    }
    EXPECT_EQ(backend.count("POST", kEmissaoValidadePath), 0U);
    EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(EmissaoCartaoTest, ARefusalIsShownThenTheErrorProcedureRunsAndTheViewCloses)
{
    backend.on("POST", kEmissaoValidadePath, FakeReply::empty(422));
    gravar(kYes);
    // The refusal ends asynchronously; the test waits for both the error and the close events.
    ASSERT_TRUE(waitFor([this] { return eventos.size() == 2; }));
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kPerguntaEmissao,
                             QStringLiteral("ERROR:Houve um problema e não foi possível retornar "
                                            "a requisição solicitada.") }));
    EXPECT_EQ(eventos, (QStringList { QStringLiteral("erro"), QStringLiteral("fechada") }));
    // Exactly one POST: the refused renewal is not sent again.
    EXPECT_EQ(backend.count("POST", kEmissaoValidadePath), 1U);
}

// A service or payment form typed without Enter before "Gravar": looked up as typed and sent (a
// cheque showing the cheque block), or the renewal refused before its question; never sent as
// none (0).
struct TCasoDigitado
{
    const char *Nome;
    bool Servico; // else the payment form, typed over the one proposed
    const char *Digitado;
    std::int64_t Enviado; // 0: nothing is asked nor sent
    QStringList Mensagens;
};

// Lets gtest print the case by its name.
void PrintTo(const TCasoDigitado &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class EmissaoCartaoDigitadoTest : public EmissaoCartaoTest,
                                  public ::testing::WithParamInterface<TCasoDigitado>
{
};

TEST_P(EmissaoCartaoDigitadoTest, IsLookedUpBeforeTheQuestion)
{
    const TCasoDigitado &caso = GetParam();
    backend.on("POST", kEmissaoValidadePath, FakeReply::empty(200));
    TEdit *edit = caso.Servico ? view->EditServico : view->EditListaFormaPagamento;
    edit->setFocus();
    // Selecting all makes the typed text replace what the field holds, such as the proposed cash
    // form.
    edit->selectAll();
    typeText(edit, QString::fromLatin1(caso.Digitado));
    // Typing without Enter leaves no id, so any lookup must happen during the save.
    ASSERT_EQ(item(caso.Servico ? "EditServico" : "EditListaFormaPagamento").Id, 0);

    gravar(kYes);

    EXPECT_EQ(dialogs.messageTexts(), caso.Mensagens);
    if (caso.Enviado == 0) {
        EXPECT_EQ(backend.count("POST", kEmissaoValidadePath), 0U);
        EXPECT_TRUE(eventos.isEmpty());
        return;
    }
    EXPECT_EQ(enviado().value(caso.Servico ? "idServico" : "listaFormaPagamento").toInteger(),
              caso.Enviado);
    // The cheque block shows only when the form sent is the cheque (902).
    EXPECT_EQ(view->RectangleChequeRecebimento->isVisibleTo(view->LayoutCampos),
              caso.Enviado == 902);
}

// "02" is typed over the proposed cash form. "99" matches no scripted service, so both warnings
// come before any question and nothing is sent.
const TCasoDigitado kCasosDigitado[] = {
    { "ServiceFound", true, "7", 7, { kPerguntaEmissao, kSuccess } },
    { "ChequeOverCash", false, "02", 902, { kPerguntaEmissao, kSuccess } },
    { "ServiceNotFound",
      true,
      "99",
      0,
      { QStringLiteral("WARNING:Informações não localizadas."),
        QStringLiteral("WARNING:O campo Serviço não possui um valor válido.\r\n") } },
};

INSTANTIATE_TEST_SUITE_P(Digitados,
                         EmissaoCartaoDigitadoTest,
                         ::testing::ValuesIn(kCasosDigitado),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

} // namespace
