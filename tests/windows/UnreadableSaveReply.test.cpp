#include "App.Form.Cadastro.Banco.h"
#include "App.Form.Cadastro.Contrato.h"
#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.Cadastro.Pessoa.h"
#include "App.Form.Cadastro.Titulo.h"
#include "App.Form.SubCadastro.Contato.h"
#include "App.Form.SubCadastro.FinanceiroOrdemServico.h"
#include "App.Form.SubCadastro.ParcelaTitulo.h"

#include "App.Adapter.Frame.Banco.h"
#include "App.Base.Adapter.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Lib.ItemControl.h"
#include "Common.Dto.Empresa.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace {

const QString kUnreadableSaveWarning = QStringLiteral(
    "WARNING:O registro foi enviado, mas a resposta do servidor não pôde ser lida.");
constexpr int kUnreadableSaveNo = 7;
const QString kTimedOutSaveWarning = QStringLiteral(
    "WARNING:O servidor não respondeu a tempo e não se sabe se o registro foi gravado.");

void unreadableSaveLookup(TFormBaseMetodoCadastro *AForm,
                          const char *AControl,
                          const QString &AValue)
{
    AForm->Presenter()->FindItemControl(QLatin1String(AControl))->SetValueControl(AValue);
    waitIdle();
}

void unreadableSaveGroup(TFormBaseMetodoCadastro *AForm, const QString &ATitle)
{
    for (const auto &button : AForm->ListMenuGrupo())
        if (button->Text() == ATitle) {
            button->Click();
            waitIdle();
            return;
        }
    FAIL() << "no group " << ATitle.toStdString();
}

// A contact typed into a contacts window and stored in its list.
void unreadableSaveContato(TFormSubCadastroContato *AContatos, const QString &ATelefone)
{
    AContatos->SpeedButtonNovo->click();
    waitIdle();
    unreadableSaveLookup(AContatos, "EditListaTipoContato", QStringLiteral("69"));
    typeText(AContatos->EditTelefone, ATelefone);
    AContatos->SpeedButtonSalvar->click();
    waitIdle();
}

// One aggregate window: a stored record opened from its id, a new child row stored in one of
// its child windows, and the rows of the back end's child resource that are that child.
struct UnreadableSaveCase
{
    const char *name;
    const char *formClass;
    const char *resource;
    qint64 id;
    void (*prepare)(DemoBackend &);
    void (*afterOpen)(TFormBaseCadastro &);
    void (*addChild)(TFormBaseCadastro &);
    const char *childResource;
    bool (*isTheChild)(const QJsonObject &);
};

void PrintTo(const UnreadableSaveCase &row, std::ostream *out)
{
    *out << row.name;
}

class UnreadableSaveReplyTest
    : public RegistrationWindowFixture<TFormBaseCadastro, TFrameBaseAdapter>,
      public ::testing::WithParamInterface<UnreadableSaveCase>
{
protected:
    UnreadableSaveReplyTest()
        : RegistrationWindowFixture(GetParam().formClass,
                                    std::string(GetParam().resource) + "/complex")
    { }
    void SetUp() override
    {
        TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
        if (GetParam().prepare)
            GetParam().prepare(demo);
        RegistrationWindowFixture::SetUp();
    }
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        RegistrationWindowFixture::TearDown();
    }
    // The rows the back end holds of the child typed.
    int storedChildren()
    {
        int count = 0;
        for (const QJsonValue &row : demo.store().rows(QLatin1String(GetParam().childResource)))
            count += GetParam().isTheChild(row.toObject()) ? 1 : 0;
        return count;
    }
    void save()
    {
        form->SpeedButtonSalvar->click();
        waitIdle();
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    }
};

// The back end stores the record with its new child and answers a text the client cannot read.
// The clerk is told, and a second "Salvar" sends the child no second time: the record is read
// back from the back end with the child's id.
TEST_P(UnreadableSaveReplyTest, ANewChildIsStoredOnceWhateverTheClerkDoesNext)
{
    const UnreadableSaveCase &row = GetParam();
    form->SetIdRegistro(row.id);
    form->executeEditar(nullptr);
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    ASSERT_EQ(form->EditID->text(), QString::number(row.id));
    if (row.afterOpen)
        row.afterOpen(*form);
    dialogs.clearMessages();
    row.addChild(*form);
    ASSERT_EQ(storedChildren(), 0) << dialogs.messageTexts().join(u'\n').toStdString();

    const std::string path = std::string(row.resource) + "/complex";
    demo.backend().on("POST", path, [this](const RecordedRequest &ARequest) {
        demo.store().answer(ARequest);
        return FakeReply::text("OK");
    });
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kUnreadableSaveNo);
    save();
    EXPECT_EQ(dialogs.messageTexts().value(0), kUnreadableSaveWarning)
        << dialogs.messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(storedChildren(), 1);
    ASSERT_TRUE(recordTabActive());

    save();
    EXPECT_EQ(demo.backend().count("POST", path), 2u)
        << dialogs.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(storedChildren(), 1);
}

// The back end stores the record with its new child but answers only after the client gave up
// waiting. The clerk is told that the outcome is unknown, the record is read back, and a second
// "Salvar" sends the child no second time.
TEST_P(UnreadableSaveReplyTest, ATimedOutSaveIsReadBackAndStoresTheChildOnce)
{
    const UnreadableSaveCase &row = GetParam();
    form->SetIdRegistro(row.id);
    form->executeEditar(nullptr);
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    if (row.afterOpen)
        row.afterOpen(*form);
    dialogs.clearMessages();
    row.addChild(*form);
    ASSERT_EQ(storedChildren(), 0) << dialogs.messageTexts().join(u'\n').toStdString();

    const std::string path = std::string(row.resource) + "/complex";
    // Held until the test ends: the client stops waiting long before.
    const auto held = std::make_shared<std::atomic<bool>>(true);
    demo.backend().on("POST", path, [this, held](const RecordedRequest &ARequest) {
        demo.store().answer(ARequest);
        FakeReply reply = FakeReply::text("OK");
        reply.waitWhile = [held] { return held->load(); };
        return reply;
    });
    form->Presenter()->Service()->SetTimeOutLimit(1000);
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kUnreadableSaveNo);
    save();
    held->store(false);
    EXPECT_EQ(dialogs.messageTexts().value(0), kTimedOutSaveWarning)
        << dialogs.messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(storedChildren(), 1);
    ASSERT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditID->text(), QString::number(row.id));

    demo.backend().on("POST", path, [this](const RecordedRequest &ARequest) {
        return *demo.store().answer(ARequest);
    });
    save();
    EXPECT_EQ(demo.backend().count("POST", path), 2u)
        << dialogs.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(storedChildren(), 1);
}

const UnreadableSaveCase kUnreadableSaveCases[] = {
    { "PersonContact",
      "TFormCadastroPessoa",
      "/pessoa",
      3,
      nullptr,
      nullptr,
      [](TFormBaseCadastro &AForm) {
          auto &pessoa = static_cast<TFormCadastroPessoa &>(AForm);
          unreadableSaveGroup(&pessoa, QStringLiteral("Contatos"));
          unreadableSaveContato(pessoa.FormSubCadastroContato(), QStringLiteral("(11) 98765-4321"));
      },
      "/contato",
      [](const QJsonObject &ARow) {
          return ARow.value("telefone").toString() == QStringLiteral("11987654321");
      } },
    { "ContractContact",
      "TFormCadastroContrato",
      "/contrato",
      750,
      [](DemoBackend &ADemo) {
          ADemo.store().seed(
              QStringLiteral("/periodo-contrato"),
              QJsonArray { QJsonObject { { "id", 1650 },
                                         { "idContrato", 750 },
                                         { "idPessoa", 2 },
                                         { "dataContrato", "2024-03-15T00:00:00.000Z" } } });
      },
      [](TFormBaseCadastro &AForm) {
          // The stand-in's contract lacks its portfolio and way of receipt.
          unreadableSaveLookup(&AForm, "EditCarteira", QStringLiteral("650"));
          unreadableSaveLookup(&AForm, "EditListaFormaRecebimento", QStringLiteral("559"));
      },
      [](TFormBaseCadastro &AForm) {
          auto &contrato = static_cast<TFormCadastroContrato &>(AForm);
          unreadableSaveGroup(&contrato, QStringLiteral("Contatos"));
          unreadableSaveContato(contrato.FormContato, QStringLiteral("(11) 91234-5678"));
      },
      "/contato",
      [](const QJsonObject &ARow) {
          return ARow.value("telefone").toString() == QStringLiteral("11912345678");
      } },
    { "TitleInstalment",
      "TFormCadastroTitulo",
      "/titulo",
      1220,
      nullptr,
      nullptr,
      [](TFormBaseCadastro &AForm) {
          TFormSubCadastroParcelaTitulo *parcelas
              = static_cast<TFormCadastroTitulo &>(AForm).FormParcelaTitulo;
          unreadableSaveGroup(&AForm, QStringLiteral("Parcelas"));
          parcelas->SpeedButtonNovo->click();
          waitIdle();
          parcelas->EditValor->clear();
          typeText(parcelas->EditValor, QStringLiteral("10,00"));
          typeText(parcelas->EditNumeroDocumento, QStringLiteral("PARC-NOVA"));
          parcelas->SpeedButtonSalvar->click();
          waitIdle();
          // Past the title's value the window offers another instalment: left unused.
          parcelas->SpeedButtonRetornar->click();
          waitIdle();
      },
      "/parcela-titulo",
      [](const QJsonObject &ARow) {
          return ARow.value("numeroDocumento").toString() == QStringLiteral("PARC-NOVA");
      } },
    { "ServiceOrderPaymentLine",
      "TFormCadastroOrdemServico",
      "/ordem-servico",
      8700,
      nullptr,
      nullptr,
      [](TFormBaseCadastro &AForm) {
          TFormSubCadastroFinanceiroOrdemServico *financeiro
              = static_cast<TFormCadastroOrdemServico &>(AForm).FormFinanceiro;
          unreadableSaveGroup(&AForm, QStringLiteral("Financeiro"));
          financeiro->SpeedButtonNovo->click();
          waitIdle();
          financeiro->EditValor->clear();
          typeText(financeiro->EditValor, QStringLiteral("75,00"));
          financeiro->SpeedButtonSalvar->click();
          waitIdle();
      },
      "/financeiro-ordem-servico",
      [](const QJsonObject &ARow) { return ARow.value("valor").toDouble() == 75.0; } },
};

INSTANTIATE_TEST_SUITE_P(Windows,
                         UnreadableSaveReplyTest,
                         ::testing::ValuesIn(kUnreadableSaveCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The back end stores a new bank and answers "see other"; the read of the stored record then
// fails, or brings no record (201, 204). The bank was stored: the clerk is told its answer could
// not be read, the form leaves the record, and nothing posts it again. The next bank the back
// end refuses is told as refused, and stays for the clerk to mend.
struct SeeOtherReadCase
{
    const char *name;
    bool elsewhere; // the record's address is on another origin, which takes no token
    FakeReply read;
};

void PrintTo(const SeeOtherReadCase &row, std::ostream *out)
{
    *out << row.name;
}

FakeReply cutSeeOtherRead()
{
    FakeReply reply;
    reply.dropConnection = true;
    return reply;
}

class SeeOtherUnreadTest : public RegistrationWindowFixture<TFormCadastroBanco, TBancoFrameAdapter>,
                           public ::testing::WithParamInterface<SeeOtherReadCase>
{
protected:
    SeeOtherUnreadTest()
        : RegistrationWindowFixture("TFormCadastroBanco", "/banco")
    { }
    int storedBanks(const QString &ANome)
    {
        int count = 0;
        for (const QJsonValue &row : demo.store().rows(QStringLiteral("/banco")))
            count += row.toObject().value(QStringLiteral("nome")).toString() == ANome ? 1 : 0;
        return count;
    }

    FakeBackend elsewhere;
};

TEST_P(SeeOtherUnreadTest, TheBankIsStoredOnceAndTheClerkIsToldItsAnswerWasNotRead)
{
    const SeeOtherReadCase &row = GetParam();
    const std::string location
        = row.elsewhere ? elsewhere.origin() + "/banco/gravado" : std::string("/banco/gravado");
    demo.backend().on("POST", "/banco", [this, location](const RecordedRequest &ARequest) {
        demo.store().answer(ARequest);
        FakeReply seeOther = FakeReply::empty(303);
        seeOther.headers = { { "Location", location } };
        return seeOther;
    });
    (row.elsewhere ? elsewhere : demo.backend()).on("GET", "/banco/gravado", row.read);

    form->SpeedButtonNovo->click();
    typeText(form->EditCodigo, QStringLiteral("777"));
    typeText(form->EditNome, QStringLiteral("banco redirecionado"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kUnreadableSaveWarning });
    // Read at least once: a read cut on a kept connection is sent again by the client.
    EXPECT_GE((row.elsewhere ? elsewhere : demo.backend()).count("GET", "/banco/gravado"), 1u);
    EXPECT_EQ(storedBanks(QStringLiteral("BANCO REDIRECIONADO")), 1);
    EXPECT_FALSE(recordTabActive());

    // Nothing of it is left to post: "Salvar" again sends no bank.
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kUnreadableSaveNo);
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    EXPECT_EQ(demo.backend().count("POST", "/banco"), 1u);
    EXPECT_EQ(storedBanks(QStringLiteral("BANCO REDIRECIONADO")), 1);

    const QString recusa = QStringLiteral("WARNING:Já existe um banco com o código 778.");
    demo.backend().on("POST", "/banco", FakeReply::text(recusa.toStdString(), 400));
    form->SpeedButtonNovo->click();
    waitIdle();
    typeText(form->EditCodigo, QStringLiteral("778"));
    typeText(form->EditNome, QStringLiteral("banco recusado"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { recusa });
    EXPECT_EQ(demo.backend().count("POST", "/banco"), 2u);
    ASSERT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditNome->text(), QStringLiteral("BANCO RECUSADO"));
}

INSTANTIATE_TEST_SUITE_P(
    Reads,
    SeeOtherUnreadTest,
    ::testing::Values(
        SeeOtherReadCase {
            "NotFound",
            false,
            FakeReply::json(R"({"message":"WARNING:Informações não localizadas."})", 404) },
        SeeOtherReadCase {
            "ServerError", false, FakeReply::text("ERROR:Falha ao ler o registro gravado.", 500) },
        SeeOtherReadCase {
            "UnauthorizedElsewhere", true, FakeReply::json(R"({"message":"Unauthorized"})", 401) },
        SeeOtherReadCase { "CutReply", false, cutSeeOtherRead() },
        SeeOtherReadCase { "Created", false, FakeReply::json("{}", 201) },
        SeeOtherReadCase { "NoContent", false, FakeReply::empty(204) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
