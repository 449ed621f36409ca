/*
 * Tests the change-of-holder view and its kinship sub-window in two settings.
 * AtualizacaoTitularTest scripts each back-end route by hand and drives the view through its item
 * controls. It covers the warnings and question before a send, the body posted and what is cleared
 * or kept afterwards. It also covers the member lookup's filter by contract and the death mode,
 * which only writes the new holder into a closing DTO. AtualizacaoTitularDemoTest runs the view on
 * the demo seed and types into the edits as a clerk does.
 */
#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "App.View.AtualizacaoTitular.h"
#include "App.View.Sub.AtualizarParentescoTitular.h"
#include "Common.Dto.CancelamentoOrdemServico.h"
#include "Common.Entity.Pessoa.h"
#include "Common.Dto.FechamentoOrdemServico.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "Shapes.h"

#include "DemoBackend.h"
#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/HeldReply.h"
#include "support/HeldUntilLooked.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The resource every send posts to; the tests count or read requests by this path.
const char *const kAtualizarPath = "/contrato/atualizar-titular";
// Shown once when the view opens, and again on each Gravar that passes validation, before the
// question or, in death mode, alone.
const QString kAviso = QStringLiteral(
    "WARNING:Caso haja cobranças em aberto do titular atual, será gerado novas cobranças para o "
    "novo titular, cancelaremos as cobranças do titular atual.\r\nATENÇÃO: Serão atualizadas as "
    "cobranças eletrônicas que tenham vencimento maior que a data atual, não sendo possível "
    "atualizar as atrasadas. Caso o contrato tenha assinatura de cartão é necessário a alteração "
    "manualmente.");
// Asked after the repeated warning. The answer scripted in ScriptedDialogs decides whether
// anything is posted.
const QString kPergunta = QStringLiteral("QUESTION:Confirma gerar a atualização do titular?");

// The change-of-holder view, unhosted, for a logged-in user, with two contracts, their members
// and the leave reasons; its closing is counted.
class AtualizacaoTitularTest : public ::testing::Test
{
protected:
    // Runs pending events first, then scripts every route before the login and the view's
    // creation, so no request goes out before its answer exists.
    void SetUp() override
    {
        waitIdle();
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1})"));
        // Contracts 77 and 78 name holder persons 5 and 6 through idTitular, which the view keeps
        // as IdPessoaAtual.
        backend.on("GET",
                   "/contrato/pesquisa/77",
                   FakeReply::json(R"({"id":77,"codigo":1234,"titular":"JOSÉ DA SILVA",)"
                                   R"("idTitular":5})"));
        backend.on(
            "GET",
            "/contrato/pesquisa/78",
            FakeReply::json(R"({"id":78,"codigo":1235,"titular":"ANA LIMA","idTitular":6})"));
        // Member 39 carries an 11-digit tax id and member 41 a 14-digit one, so together they
        // cover both ways the new holder's tax id is formatted.
        backend.on("GET",
                   "/dependente-contrato/pesquisa/39",
                   FakeReply::json(R"({"id":39,"idPessoa":9,"pessoa":"MARIA DA SILVA",)"
                                   R"("cpfCnpj":"12345678909"})"));
        backend.on("GET",
                   "/dependente-contrato/pesquisa/41",
                   FakeReply::json(R"({"id":41,"idPessoa":11,"pessoa":"SILVA COMERCIO LTDA",)"
                                   R"("cpfCnpj":"11222333000181"})"));
        backend.on("GET",
                   "/lista-sistema/pesquisa/801",
                   FakeReply::json(R"({"id":801,"codigo":"04","descricao":"ÓBITO",)"
                                   R"("tipo":"BAIXA_CONTRATO"})"));
        backend.on("GET",
                   "/lista-sistema/",
                   FakeReply::json(R"({"listHelper":[{"id":801,"codigo":"04",)"
                                   R"("descricao":"ÓBITO"}]})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        view.reset(TFormBase::Create<TFormViewAtualizacaoTitular>());
        // Counts closes, so a test can tell whether the view closed even though it is neither
        // shown nor hosted.
        view->ProcCloseForm = [this] { ++closed; };
    }
    void TearDown() override
    {
        // Waits for background work to end before the view is destroyed and the application reset.
        // FlushDeletes then runs the deletions left pending.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
    }

    // Looks the control up by name and dereferences the result, so the name must exist in the
    // presenter.
    TItemControl &item(const char *AControl) const
    {
        return *view->Presenter().FindItemControl(QLatin1String(AControl));
    }
    // Contract 77 (holder person 5), its member 39 as new holder, death as the reason.
    void preencher()
    {
        // The contract goes first. Choosing a contract clears the new holder and sets the member
        // lookup's filter, so a member chosen before it would be lost.
        item("EditContrato").SetValueControl(QStringLiteral("77"));
        item("EditNovoTitular").SetValueControl(QStringLiteral("39"));
        item("EditListaBaixaContrato").SetValueControl(QStringLiteral("801"));
        view->DateEditDataBaixa->setDate(EncodeDate(2026, 12, 1));
        view->MemoJustificativa->setText(QStringLiteral("FALECEU"));
    }
    void gravar()
    {
        // Clicks Gravar and waits for idle, so the send and its dialogs have run before anything
        // is checked.
        view->RectangleGravar->click();
        waitIdle();
    }
    void expectFilled() const
    {
        // The member id (39) and the person it resolves to (9) are distinct, and the tax id shows
        // formatted.
        EXPECT_EQ(item("EditContrato").Id, 77);
        EXPECT_EQ(item("EditNovoTitular").Id, 39);
        EXPECT_EQ(view->AtualizacaoTitular().IdPessoaNovo, 9);
        EXPECT_EQ(view->EditCpfCnpjNovo->text(), QStringLiteral("123.456.789-09"));
        EXPECT_EQ(view->AtualizacaoTitular().ListaBaixaContrato, 801);
        EXPECT_EQ(view->DateEditDataBaixa->date(), EncodeDate(2026, 12, 1));
        EXPECT_EQ(view->MemoJustificativa->text(), QStringLiteral("FALECEU"));
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormViewAtualizacaoTitular> view;
    int closed = 0;
};

TEST_F(AtualizacaoTitularTest, AnAcceptedChangeIsSentAfterBothWarningsAndTheViewIsCleared)
{
    // So far only the opening warning has appeared. The tax-id edit is disabled and the date
    // starts empty.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kAviso });
    EXPECT_FALSE(view->EditCpfCnpjNovo->isEnabled());
    EXPECT_EQ(view->DateEditDataBaixa->date(), Date());
    preencher();
    EXPECT_EQ(view->AtualizacaoTitular().IdPessoaAtual, 5);
    EXPECT_EQ(item("EditNovoTitular").ValueFixFilter, QStringLiteral("77"));
    // An empty 200 counts as success, and the scripted yes answers the single question.
    backend.on("POST", kAtualizarPath, FakeReply::empty(200));
    dialogs.answerQuestion(kYes);

    gravar();

    // The order is: the opening warning, the warning again, the question, then the success
    // message.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kAviso, kAviso, kPergunta, kSuccess }));
    const auto request = backend.last("POST", kAtualizarPath);
    ASSERT_TRUE(request);
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    // The body carries person ids, so the new holder is 9 rather than 39. The justification gains
    // a trailing CRLF, and the date may carry a time after it, hence startsWith.
    EXPECT_EQ(body.value("idPessoaAtual").toInteger(), 5);
    EXPECT_EQ(body.value("idPessoaNovo").toInteger(), 9);
    EXPECT_EQ(body.value("listaBaixaContrato").toInteger(), 801);
    EXPECT_EQ(body.value("justificativa").toString(), QStringLiteral("FALECEU\r\n"));
    EXPECT_TRUE(body.value("dataBaixa").toString().startsWith(QStringLiteral("2026-12-01")))
        << request->body;
    // After a success every entry is cleared, but the view stays open.
    EXPECT_EQ(item("EditContrato").Id, 0);
    EXPECT_EQ(item("EditNovoTitular").Id, 0);
    EXPECT_EQ(view->AtualizacaoTitular().IdPessoaNovo, 0);
    EXPECT_EQ(view->AtualizacaoTitular().ListaBaixaContrato, 0);
    EXPECT_EQ(view->EditCpfCnpjNovo->text(), QString());
    EXPECT_EQ(view->DateEditDataBaixa->date(), Date());
    EXPECT_EQ(view->MemoJustificativa->text(), QString());
    EXPECT_EQ(closed, 0);
}

// A refused change (or one that got no reply) keeps what the user typed, to correct and send
// again; "Não" sends nothing and an empty justification is refused before anything is asked.
TEST_F(AtualizacaoTitularTest, NothingSentOrARefusalKeepsEveryValue)
{
    preencher();
    // The refusal's text is shown as the back end sends it.
    backend.on("POST", kAtualizarPath, FakeReply::text("WARNING:Titular já alterado.", 400));

    // Answering No posts nothing and keeps every value.
    dialogs.answerQuestion(kNo);
    gravar();
    EXPECT_EQ(backend.count("POST", kAtualizarPath), 0U);
    expectFilled();

    // Messages are cleared so each step is compared alone. This send shows the warning, the
    // question and the refusal, with no success message.
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    gravar();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kAviso, kPergunta, QStringLiteral("WARNING:Titular já alterado.") }));
    expectFilled();

    // An empty justification is refused before the warning and the question. The POST count stays
    // at the one refused send.
    dialogs.clearMessages();
    view->MemoJustificativa->clear();
    dialogs.answerQuestion(kYes);
    gravar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:É necessário preencher o campo "
                                           "justificativa para prosseguir.") });
    EXPECT_EQ(backend.count("POST", kAtualizarPath), 1U);
    EXPECT_EQ(item("EditNovoTitular").Id, 39);
}

// A leave date typed in part is no date: refused before the warning and the question, nothing
// sent.
TEST_F(AtualizacaoTitularTest, ALeaveDateTypedInPartIsRefusedAndNothingIsSent)
{
    preencher();
    backend.on("POST", kAtualizarPath, FakeReply::empty(200));
    // Every question is answered yes, so only validation can stop the send.
    dialogs.answerAllQuestions(kYes);
    dialogs.clearMessages();
    // The date is emptied, then four digits are typed from its start, which leaves it incomplete.
    view->DateEditDataBaixa->setIsEmpty(true);
    view->DateEditDataBaixa->setFocus();
    view->DateEditDataBaixa->setCursorPosition(0);
    typeText(view->DateEditDataBaixa, QStringLiteral("0510"));

    gravar();

    // Only the validation message appears, ending in CRLF, and the member stays chosen.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:O campo Data da Baixa não possui um valor válido.\r\n") });
    EXPECT_EQ(backend.count("POST", kAtualizarPath), 0U);
    EXPECT_EQ(item("EditNovoTitular").Id, 39);
}

TEST_F(AtualizacaoTitularTest, TheNewHoldersTaxIdShowsByItsLengthAndAnotherContractClearsIt)
{
    // Member 41's 14 digits show in the 14-digit pattern and member 39's 11 digits in the 11-digit
    // pattern.
    item("EditContrato").SetValueControl(QStringLiteral("77"));
    item("EditNovoTitular").SetValueControl(QStringLiteral("41"));
    EXPECT_EQ(view->EditCpfCnpjNovo->text(), QStringLiteral("11.222.333/0001-81"));
    item("EditNovoTitular").SetValueControl(QStringLiteral("39"));
    EXPECT_EQ(view->EditCpfCnpjNovo->text(), QStringLiteral("123.456.789-09"));

    // Choosing contract 78 takes its holder person 6, clears every trace of the new holder and
    // refilters the member lookup by 78.
    item("EditContrato").SetValueControl(QStringLiteral("78"));
    EXPECT_EQ(view->AtualizacaoTitular().IdPessoaAtual, 6);
    EXPECT_EQ(item("EditNovoTitular").Id, 0);
    EXPECT_EQ(view->EditNovoTitular->text(), QString());
    EXPECT_EQ(view->EditCpfCnpjNovo->text(), QString());
    EXPECT_EQ(view->AtualizacaoTitular().IdPessoaNovo, 0);
    EXPECT_EQ(item("EditNovoTitular").ValueFixFilter, QStringLiteral("78"));

    // Without a contract no member is offered; the last holder stays in the body.
    item("EditContrato").Clear();
    EXPECT_EQ(item("EditNovoTitular").ValueFixFilter, QStringLiteral("0"));
    EXPECT_EQ(view->AtualizacaoTitular().IdPessoaAtual, 6);
}

TEST_F(AtualizacaoTitularTest, DeathOfTheHolderOnlyChoosesTheNewHolderAndSendsNothing)
{
    // The closing DTO names contract 77, and the view fills itself from it.
    TFechamentoOrdemServicoDto fechamento;
    fechamento.IdContratoTitular = 77;
    {
        // The reason of death is read while the screen goes on painting.
        const HeldUntilLooked lenta(
            backend,
            "GET",
            "/lista-sistema/",
            FakeReply::json(R"({"listHelper":[{"id":801,"codigo":"04","descricao":"ÓBITO"}]})"),
            [] { return true; });
        view->SetFechamentoOrdemServico(&fechamento);
        view->AwaitOpening();
        // Seen is checked inside the block, while the held route still exists.
        EXPECT_EQ(lenta.Seen(), std::optional<bool>(true));
    }

    // From the DTO alone, the view fills the contract, holder person 5, reason 801 and a fixed
    // justification.
    EXPECT_EQ(item("EditContrato").Id, 77);
    EXPECT_EQ(view->AtualizacaoTitular().IdPessoaAtual, 5);
    EXPECT_EQ(item("EditListaBaixaContrato").Id, 801);
    EXPECT_EQ(view->MemoJustificativa->text(), QStringLiteral("FALECIMENTO DO TITULAR"));
    for (QWidget *control : { static_cast<QWidget *>(view->EditContrato),
                              static_cast<QWidget *>(view->EditListaBaixaContrato),
                              static_cast<QWidget *>(view->DateEditDataBaixa),
                              static_cast<QWidget *>(view->MemoJustificativa) })
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Only the new holder stays editable.
    EXPECT_TRUE(view->EditNovoTitular->isEnabled());
    EXPECT_EQ(view->LabelTrocaTitular->text(),
              QStringLiteral("PARA PROFESSEGUIR É NECESSÁRIO INFORMAR UM NOVO TITULAR NO LUGAR "
                             "DO FALECIDO"));

    dialogs.clearMessages();
    // Without a new holder, Gravar shows the warning, closes the view and writes 0 into the DTO.
    gravar();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kAviso });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(fechamento.IdPessoaNovoTitular, 0);

    // With member 39 chosen, the DTO gets person 9. Neither Gravar in this mode posts anything.
    item("EditNovoTitular").SetValueControl(QStringLiteral("39"));
    gravar();
    EXPECT_EQ(fechamento.IdPessoaNovoTitular, 9);
    EXPECT_EQ(backend.count("POST", kAtualizarPath), 0U);
}

TEST_F(AtualizacaoTitularTest, TheKinshipWindowWritesTheChosenKinshipIntoTheCancellation)
{
    backend.on(
        "GET",
        "/lista-sistema/pesquisa/3",
        FakeReply::json(R"({"id":3,"codigo":"03","descricao":"FILHO","tipo":"PARENTESCO"})"));
    // The kinship sub-window, built on its own, writes the chosen kinship into a cancellation DTO.
    const std::unique_ptr<TFormSubViewAtualizarParentescoTitular> parentesco(
        TFormBase::Create<TFormSubViewAtualizarParentescoTitular>());
    int fechada = 0;
    parentesco->ProcCloseForm = [&fechada] { ++fechada; };
    TPessoaEntity pessoa;
    pessoa.Nome = QStringLiteral("MARIA DA SILVA");
    pessoa.CpfCnpj = QStringLiteral("12345678909");
    TCancelamentoOrdemServicoDto cancelamento;
    parentesco->SetPessoa(pessoa);
    parentesco->SetCancelamentoDto(&cancelamento);
    // The name and the raw tax-id digits are shown, unformatted, unlike EditCpfCnpjNovo.
    EXPECT_EQ(parentesco->LabelNomePessoa->text(),
              QStringLiteral("MARIA DA SILVA - CPF: 12345678909"));

    parentesco->Presenter()
        .FindItemControl(QStringLiteral("EditListaParentesco"))
        ->SetValueControl(QStringLiteral("3"));
    // The click writes kinship 3 and closes the window at once, with no wait for idle.
    parentesco->RectangleGravar->click();
    EXPECT_EQ(cancelamento.ListaParentesco, 3);
    EXPECT_EQ(fechada, 1);

    // Clearing the lookup and saving again writes 0.
    parentesco->Presenter().FindItemControl(QStringLiteral("EditListaParentesco"))->Clear();
    parentesco->RectangleGravar->click();
    EXPECT_EQ(cancelamento.ListaParentesco, 0);
}

// The seed's contract 1001 (id 750): holder 1100, members 1101 and 1102; member 1103 belongs to
// contract 1002. The clerk types the new holder's member id and presses Enter, as in the window.
struct NovoTitularCase
{
    // name becomes the test's name. typed is the member number entered. taken says whether the
    // view must accept it.
    const char *name;
    const char *typed;
    bool taken;
};
// Makes gtest print a case by its name in failure output.
void PrintTo(const NovoTitularCase &row, std::ostream *os)
{
    *os << row.name;
}

// The view on the seed, shown, contract 1001 chosen.
class AtualizacaoTitularDemoTest : public ::testing::Test
{
protected:
    // The contract is entered by id 750 and Enter, as in the window. The dialogs raised while
    // opening are cleared, so each test compares only its own.
    void SetUp() override
    {
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        view.reset(TFormBase::Create<TFormViewAtualizacaoTitular>());
        view->show();
        digitar(view->EditContrato, QStringLiteral("750"));
        ASSERT_EQ(item("EditContrato").Id, 750);
        dialogs.clearMessages();
    }
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
    }
    TItemControl &item(const char *AControl) const
    {
        return *view->Presenter().FindItemControl(QLatin1String(AControl));
    }
    // "Gravar" with a justification and every question answered yes: the body sent, if any.
    std::optional<QJsonObject> gravarComJustificativa()
    {
        view->MemoJustificativa->setText(QStringLiteral("PEDIDO DO TITULAR"));
        dialogs.answerAllQuestions(kYes);
        view->RectangleGravar->click();
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
        const auto posted = demo.backend().last("POST", kAtualizarPath);
        if (!posted)
            return std::nullopt;
        return QJsonDocument::fromJson(QByteArray::fromStdString(posted->body)).object();
    }
    // Clearing first replaces earlier text, and Enter starts the lookup as the clerk's key does.
    void digitar(TEdit *AEdit, const QString &AText)
    {
        AEdit->setFocus();
        AEdit->clear();
        typeText(AEdit, AText);
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    }

    ApplicationGuard application;
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormViewAtualizacaoTitular> view;
};

class AtualizacaoTitularNovoTitularTest : public AtualizacaoTitularDemoTest,
                                          public ::testing::WithParamInterface<NovoTitularCase>
{
};

TEST_P(AtualizacaoTitularNovoTitularTest, OnlyAnActiveMemberOfTheContractOtherThanTheHolderIsSent)
{
    const NovoTitularCase &c = GetParam();
    digitar(view->EditNovoTitular, QString::fromLatin1(c.typed));
    // A refused member brings the not-found warning and leaves nothing of the member behind.
    if (!c.taken) {
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
        EXPECT_EQ(item("EditNovoTitular").Id, 0);
        EXPECT_EQ(view->AtualizacaoTitular().IdPessoaNovo, 0);
        EXPECT_EQ(view->EditCpfCnpjNovo->text(), QString());
    } else {
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(u'|').toStdString();
        // An accepted member keeps the typed number as its item id.
        EXPECT_EQ(item("EditNovoTitular").Id, QByteArray(c.typed).toLongLong());
    }

    // A body exists only in the accepted case. Its ids are the seed's person ids, not the member
    // numbers typed.
    const std::optional<QJsonObject> body = gravarComJustificativa();
    ASSERT_EQ(body.has_value(), c.taken);
    if (body) {
        EXPECT_EQ(body->value("idPessoaAtual").toInteger(), 2);
        EXPECT_EQ(body->value("idPessoaNovo").toInteger(), 4);
    }
}

// Each case's name becomes the suffix of its test name.
const NovoTitularCase kNovoTitularCases[] = {
    { "MemberOfAnotherContract", "1103", false },
    { "TheHolderHerself", "1100", false },
    { "MemberOfTheContract", "1101", true },
};

INSTANTIATE_TEST_SUITE_P(AtualizacaoTitular,
                         AtualizacaoTitularNovoTitularTest,
                         ::testing::ValuesIn(kNovoTitularCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Another contract (1002, id 751) typed and Enter on a slow link, and its member 1103 typed into
// "Novo Titular" before the contract's reply: the reply leaves the member typed, and "Gravar"
// looks it up among the members of the contract then chosen and sends it.
TEST_F(AtualizacaoTitularDemoTest, AMemberTypedWhileTheContractIsLookedUpStaysTyped)
{
    // Once released, the held request gets the answer the demo back end would give.
    const auto comoODemo
        = [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); };
    {
        // Holds the reply to contract 751's lookup until release is called.
        HeldReply contrato(demo.backend(),
                           "GET",
                           "/contrato/pesquisa/751",
                           comoODemo,
                           HeldReply::TOthers::Answered);
        // The clerk types on while the lookup waits for the contract's record.
        bool digitado = false;
        // Every 5 ms the timer checks whether contract 751's lookup has gone out. The first time
        // it has, it types 1103 into Novo Titular and releases the reply; digitado keeps this to
        // once.
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (digitado || demo.backend().count("GET", "/contrato/pesquisa/751") == 0)
                return;
            digitado = true;
            view->EditNovoTitular->setFocus();
            typeText(view->EditNovoTitular, QStringLiteral("1103"));
            contrato.release();
        });
        vigia.start(5);
        view->EditContrato->setFocus();
        view->EditContrato->clear();
        typeText(view->EditContrato, QStringLiteral("751"));
        pressKey(view->EditContrato, Qt::Key_Return);
        // The wait ends when the released reply has set contract 751.
        ASSERT_TRUE(waitFor([this] { return item("EditContrato").Id == 751; }));
        vigia.stop();
        ASSERT_TRUE(digitado);
        waitIdle();
    }
    // The late contract reply left the typed text alone, while the lookup now filters by 751 and
    // the holder is person 3.
    EXPECT_EQ(view->EditNovoTitular->text(), QStringLiteral("1103"));
    EXPECT_EQ(item("EditNovoTitular").ValueFixFilter, QStringLiteral("751"));
    EXPECT_EQ(view->AtualizacaoTitular().IdPessoaAtual, 3);

    const std::optional<QJsonObject> body = gravarComJustificativa();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->value("idPessoaAtual").toInteger(), 3);
    // Gravar resolves 1103 within contract 751 and sends its person, 1570.
    EXPECT_EQ(body->value("idPessoaNovo").toInteger(), 1570);
}

} // namespace
