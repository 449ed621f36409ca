/*
 * Tests the title presenter and its three child presenters (instalments, company shares,
 * chart-of-accounts shares) against a fake backend and scripted dialogs. Each presenter first runs
 * the shared PresenterContract suite. The fixture then wires the title presenter to the children,
 * and the tests check several things: the aggregate body posted to /titulo/complex, the validation
 * messages, the simplified fill, the split of a value into cent shares, the opening of boleto
 * links and cancellation. Fixture members are built in declaration order, so the fake connection
 * exists over the backend before any presenter is created.
 */
#include "App.Presenter.EmpresaTitulo.h"
#include "App.Presenter.ParcelaTitulo.h"
#include "App.Presenter.PlanoContasTitulo.h"
#include "App.Presenter.Titulo.h"

#include "App.Lib.ManagerControls.h"

#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/PresenterContract.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Each instantiation runs the typed PresenterContract suite against one presenter type, so all
// four presenters pass the same base checks.
INSTANTIATE_TYPED_TEST_SUITE_P(Titulo, PresenterContract, TTituloPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(ParcelaTitulo, PresenterContract, TParcelaTituloPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(EmpresaTitulo, PresenterContract, TEmpresaTituloPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(PlanoContasTitulo, PresenterContract, TPlanoContasTituloPresenter);

namespace {

// Answers the parsed body of a recorded request, or an empty object when none was recorded, so
// tests read fields without checking first; an absent request then gives 0, empty and false
// values.
QJsonObject bodyOf(const std::optional<RecordedRequest> &ARequest)
{
    return ARequest ? QJsonDocument::fromJson(QByteArray::fromStdString(ARequest->body)).object()
                    : QJsonObject();
}

// Runs the step and answers the message of the Exception it throws, or an empty string when it
// returns normally; exceptions of other types are not caught here.
QString exceptionOf(const std::function<void()> &AStep)
{
    try {
        AStep();
    } catch (const Exception &failure) {
        return failure.Message();
    }
    return {};
}

// The title presenter wired, as the window wires it, to the three child presenters.
class TituloPresenterTest : public ::testing::Test
{
protected:
    TituloPresenterTest()
    {
        // The three children are cleared with the same arguments the tests later pass to the title
        // presenter, before ConnectChildren links them.
        for (TBasePresenter *child : { static_cast<TBasePresenter *>(parcelas.get()),
                                       static_cast<TBasePresenter *>(empresas.get()),
                                       static_cast<TBasePresenter *>(planos.get()) })
            child->Clear(true, false);
        // After this, PostComplex on the title gathers the children's tables into the aggregate
        // body, as the first test shows.
        presenter->ConnectChildren({ empresas.get(), parcelas.get(), planos.get() });
        // Every post of this fixture is answered with id 7, which the first test expects to end up
        // in the title entity's Id.
        backend.on("POST", "/titulo/complex", FakeReply::json(R"({"id":7})"));
        // The edit is created with host as its parent and bound under the label Descrição, so each
        // test of this fixture starts with that control present.
        auto *descricao = new TEdit(&host, QStringLiteral("EditDescricao"));
        presenter->ManagerControls().Bind(descricao, QStringLiteral("Descrição"));
    }

    // Appends an instalment row and answers its ID_REGISTRO.
    std::int64_t addParcela(std::int64_t AId, TDateTime AVencimento, double AValor)
    {
        // Rows go into the instalment child's own table; ID 0 stands for a row never stored, a
        // non-zero ID for one the backend has, which is what decides whether a deletion is sent as
        // a removal.
        TMemTable &table = parcelas->DataSetInfo();
        table.Append();
        table.FieldByName("ID")->SetAsLargeInt(AId);
        table.FieldByName("VENCIMENTO")->SetAsDateTime(AVencimento);
        table.FieldByName("VALOR")->SetAsFloat(AValor);
        table.Post();
        // ID_REGISTRO is read after Post, once the table has assigned it; it is the key
        // parcelas->Delete takes.
        return table.FieldByName("ID_REGISTRO")->AsLargeInt();
    }

    QJsonObject postAndBody()
    {
        // Clearing first means last() can only find the post made by this call.
        backend.clearRequests();
        presenter->PostComplex();
        return bodyOf(backend.last("POST", "/titulo/complex"));
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    QWidget host;
    std::unique_ptr<TTituloPresenter> presenter = TBasePresenter::Create<TTituloPresenter>();
    std::unique_ptr<TParcelaTituloPresenter> parcelas
        = TBasePresenter::Create<TParcelaTituloPresenter>();
    std::unique_ptr<TEmpresaTituloPresenter> empresas
        = TBasePresenter::Create<TEmpresaTituloPresenter>();
    std::unique_ptr<TPlanoContasTituloPresenter> planos
        = TBasePresenter::Create<TPlanoContasTituloPresenter>();
};

// Rows go in as 30, 10, 99, 20, 50 out of due-date order. After deleting the stored row (ID 44)
// and the unsaved one, the body must list 10, 20, 30 in due-date order (Jan 10, Feb 10, Mar 10).
// Only 44 may be listed for removal, since the unsaved row has nothing on the backend to remove.
TEST_F(TituloPresenterTest, AggregateSendsInstalmentsByDueDateAndOnlyStoredRemovals)
{
    addParcela(0, EncodeDate(2025, 3, 10), 30);
    addParcela(0, EncodeDate(2025, 1, 10), 10);
    const std::int64_t stored = addParcela(44, EncodeDate(2025, 2, 1), 99);
    addParcela(0, EncodeDate(2025, 2, 10), 20);
    const std::int64_t unsaved = addParcela(0, EncodeDate(2025, 4, 10), 50);
    ASSERT_TRUE(parcelas->Delete(stored));
    ASSERT_TRUE(parcelas->Delete(unsaved));
    presenter->SetGerarBoletos(true);

    const QJsonObject sent = postAndBody();

    QList<double> valores;
    for (const auto &parcela : listOf(sent, "parcelaTitulos"))
        valores.append(parcela.toObject().value("valor").toDouble());
    EXPECT_EQ(valores, (QList<double> { 10, 20, 30 }));
    EXPECT_EQ(listOf(sent, "removeParcelaTitulos"), QJsonArray { 44 });
    EXPECT_TRUE(listOf(sent, "removeEmpresaTitulos").isEmpty());
    EXPECT_TRUE(sent.value("gerarBoletos").toBool());
    // The id 7 comes from the reply scripted in the fixture constructor.
    EXPECT_EQ(presenter->entity()->Id, 7);
}

TEST_F(TituloPresenterTest, EditedTitleKeepsTheLinksNoControlShows)
{
    // The reply carries link IDs (contract, wallet, service order, plan period) that no bound
    // control shows; the post must still send them back.
    backend.on("GET",
               "/titulo/12",
               FakeReply::json(R"({"id":12,"idContrato":9,"idCarteira":3,"idOrdemServico":5,)"
                               R"("idPlanoPeriodoContrato":6,"valor":80.0})"));
    auto *editId = new TEdit(&host, QStringLiteral("EditID"));
    presenter->ManagerControls().Bind(editId, QStringLiteral("ID"));
    presenter->findById(12);
    // The ID edit is set to 12 only after the load, as a loaded record would display it.
    editId->setText("12");

    const QJsonObject sent = postAndBody();

    EXPECT_EQ(sent.value("idContrato").toInt(), 9);
    EXPECT_EQ(sent.value("idCarteira").toInt(), 3);
    EXPECT_EQ(sent.value("idOrdemServico").toInt(), 5);
    EXPECT_EQ(sent.value("idPlanoPeriodoContrato").toInt(), 6);

    // A new title does not inherit the last opened one's links.
    presenter->Clear(true, false);
    editId->clear();
    EXPECT_EQ(postAndBody().value("idContrato").toInt(), 0);
}

TEST_F(TituloPresenterTest, FullySettledTitleIsRefusedWithTheRequiredFieldMessages)
{
    auto *edit = new TEdit(&host, QStringLiteral("EditNumeroDocumento"));
    presenter->ManagerControls().Bind(edit, QStringLiteral("Número Documento")).Required();
    presenter->SetIsBaixadoTotal(true);

    // A single exception must carry both the required-field message and the fully-settled message,
    // so validation gathers every message before raising.
    const QString failure = exceptionOf([this] { presenter->ValidControls(); });

    EXPECT_TRUE(failure.contains("WARNING:O campo Número Documento não possui um valor válido."))
        << failure.toStdString();
    EXPECT_TRUE(failure.contains("WARNING:O título possui baixa total e não pode ser alterado."))
        << failure.toStdString();

    // With the title no longer settled and the required field filled, validation raises nothing.
    presenter->SetIsBaixadoTotal(false);
    edit->setText("DOC-1");
    EXPECT_TRUE(exceptionOf([this] { presenter->ValidControls(); }).isEmpty());
}

TEST_F(TituloPresenterTest, SimplifiedFillSplitsInCentsMonthlyFromTheFirstDueDate)
{
    // Calling twice with the same arguments must still leave three rows, so a second fill replaces
    // the previous one rather than adding to it. The 8 lands in ID_PLANO_CONTAS, and the value 3
    // appears both as the company ID and as the row count.
    for (int vez = 0; vez < 2; ++vez)
        presenter->AddInformationTituloSimplificado(
            3, 8, EncodeDate(2025, 1, 31), 100.0, QStringLiteral("BOL-1"), 3);

    TMemTable &table = parcelas->DataSetInfo();
    ASSERT_EQ(table.RecordCount(), 3);
    QStringList linhas;
    for (table.First(); !table.Eof(); table.Next())
        linhas << table.FieldByName("PARCELA")->AsString() + " "
                + table.FieldByName("VENCIMENTO")->DisplayText() + " "
                + table.FieldByName("VALOR")->DisplayText() + " "
                + table.FieldByName("NUMERO_DOCUMENTO")->AsString();
    // 100 over 3 gives 33,33 twice and 33,34 last. Due dates step monthly from Jan 31, with Feb
    // clamped to 28. Display text uses dd/mm/yyyy and a decimal comma.
    EXPECT_EQ(linhas,
              (QStringList { "1 31/01/2025 33,33 BOL-1",
                             "2 28/02/2025 33,33 BOL-1",
                             "3 31/03/2025 33,34 BOL-1" }));
    TMemTable &empresa = empresas->DataSetInfo();
    ASSERT_EQ(empresa.RecordCount(), 1);
    EXPECT_EQ(empresa.FieldByName("ID_EMPRESA")->AsLargeInt(), 3);
    EXPECT_DOUBLE_EQ(empresa.FieldByName("VALOR")->AsFloat(), 100.0);
    TMemTable &plano = planos->DataSetInfo();
    ASSERT_EQ(plano.RecordCount(), 1);
    EXPECT_EQ(plano.FieldByName("ID_PLANO_CONTAS")->AsLargeInt(), 8);
    EXPECT_DOUBLE_EQ(plano.FieldByName("VALOR")->AsFloat(), 100.0);
    // The remainder the sub-form proposes compares in cents: the rows fill the title.
    EXPECT_EQ(parcelas->findValorInDataSet(), 100.0);
}

// Name labels the generated test; Valor is split into Quantidade shares, and the result must equal
// Esperado exactly.
struct DivisaoCase
{
    const char *Name;
    double Valor;
    int Quantidade;
    std::vector<double> Esperado;
};

// Only the name is printed, so failure output identifies the case without dumping the vector.
std::ostream &operator<<(std::ostream &AOut, const DivisaoCase &ACase)
{
    return AOut << ACase.Name;
}

class DividirValorTest : public ::testing::TestWithParam<DivisaoCase>
{
};

TEST_P(DividirValorTest, SharesAddUpToTheTotal)
{
    // Vectors of double are compared exactly, so each share must be the very double of its cent
    // value.
    EXPECT_EQ(TTituloPresenter::DividirValor(GetParam().Valor, GetParam().Quantidade),
              GetParam().Esperado);
}

// The cases cover several rules. "One" sums 0.1 + 0.2, which is not exactly 0.3 as a double, yet
// must answer exactly 0.3, so shares are rounded to cents. "None" asks for zero shares and must
// answer an empty vector.
INSTANTIATE_TEST_SUITE_P(
    Titulo,
    DividirValorTest,
    ::testing::Values(DivisaoCase { "ThirdsOfAHundred", 100.0, 3, { 33.33, 33.33, 33.34 } },
                      DivisaoCase {
                          "LeftoverCentsOneEachToTheLast", 200.0, 3, { 66.66, 66.67, 66.67 } },
                      // Once 39 rounded shares of 0,03 and a last one of -0,17.
                      DivisaoCase { "NoneBelowZero",
                                    1.0,
                                    40,
                                    [] {
                                        // 1,00 over 40 is 0,025 a share; the expected split is
                                        // twenty of 0,02 then twenty of 0,03 (0,40 + 0,60 = 1,00),
                                        // every share non-negative, with the extra cents on the
                                        // last shares.
                                        std::vector<double> valores(20, 0.02);
                                        valores.resize(40, 0.03);
                                        return valores;
                                    }() },
                      DivisaoCase { "Exact", 150.0, 3, { 50.0, 50.0, 50.0 } },
                      DivisaoCase { "One", 0.1 + 0.2, 1, { 0.3 } },
                      DivisaoCase { "None", 100.0, 0, {} }),
    [](const auto &AInfo) { return std::string(AInfo.param.Name); });

// Reply is the text the backend answers for the link, Status its HTTP status, and Opened the
// result OpenLinkBoleto must give.
struct LinkCase
{
    const char *Name;
    const char *Reply;
    int Status;
    bool Opened;
};

std::ostream &operator<<(std::ostream &AOut, const LinkCase &ACase)
{
    return AOut << ACase.Name;
}

// A bare title presenter with no children, enough for link opening.
class OpenLinkBoletoTest : public ::testing::TestWithParam<LinkCase>
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TTituloPresenter> presenter = TBasePresenter::Create<TTituloPresenter>();
};

TEST_P(OpenLinkBoletoTest, OpensOnlyAWebAddressElseWarns)
{
    backend.on(
        "GET", "/titulo/link-boleto/31", FakeReply::text(GetParam().Reply, GetParam().Status));

    EXPECT_EQ(presenter->OpenLinkBoleto(31), GetParam().Opened);

    // An opened link must be handed to the dialogs unchanged and show no message; any refusal
    // opens nothing and shows exactly one warning.
    if (GetParam().Opened) {
        EXPECT_EQ(dialogs.openedUrls(), QList<QUrl> { QUrl(GetParam().Reply) });
        EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    } else {
        EXPECT_TRUE(dialogs.openedUrls().isEmpty());
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { "WARNING:Não foi possível gerar o boleto impresso." });
    }
}

// Only an http or https address answered with status 200 is opened. Empty text, an ERROR text, a
// file address, another scheme with a host, or status 404 with a valid address are all refused.
INSTANTIATE_TEST_SUITE_P(
    Titulo,
    OpenLinkBoletoTest,
    ::testing::Values(LinkCase { "Https", "https://boletos.example/b/31", 200, true },
                      LinkCase { "Http", "http://boletos.example/b/31", 200, true },
                      LinkCase { "Empty", "", 200, false },
                      LinkCase { "ErrorText", "ERROR:x", 200, false },
                      LinkCase { "LocalFile", "file:///etc/passwd", 200, false },
                      LinkCase { "OtherSchemeWithHost", "smb://host/x", 200, false },
                      LinkCase { "Refused", "https://boletos.example/b/31", 404, false }),
    [](const auto &AInfo) { return std::string(AInfo.param.Name); });

// On a machine where no program takes the link nothing is claimed as opened: the clerk is given
// the address to open by hand.
TEST_F(TituloPresenterTest, ALinkNoProgramOpenedIsToldWithItsAddress)
{
    backend.on(
        "GET", "/titulo/link-boleto/31", FakeReply::text("https://boletos.example/b/31?via=2"));
    // With this set, the scripted dialogs open no program for the link, so OpenLinkBoleto must
    // answer false.
    dialogs.openNothing(true);

    EXPECT_FALSE(presenter->OpenLinkBoleto(31));

    EXPECT_TRUE(dialogs.openedUrls().isEmpty());
    // The warning gives the full address, query included, on a second line after "\r\n".
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:Nenhum programa externo abriu o boleto impresso.\r\nAbra no "
                            "navegador o endereço https://boletos.example/b/31?via=2" });
}

// RemoveTitulo posts the title as a one-item list together with the reason. A reason of only
// spaces, or an ID of 0, raises its warning before any request is sent.
TEST_F(TituloPresenterTest, RemovalIsABatchCancellationWithTheReason)
{
    backend.on("POST", "/cancelamento-financeiro/complex", FakeReply::text("ok"));

    presenter->RemoveTitulo(55, QStringLiteral("DUPLICADO"));

    const QJsonObject sent = bodyOf(backend.last("POST", "/cancelamento-financeiro/complex"));
    EXPECT_EQ(listOf(sent, "titulos"), QJsonArray { 55 });
    EXPECT_EQ(sent.value("observacao").toString(), QStringLiteral("DUPLICADO"));

    // Clearing here makes the count below cover only the two refused calls.
    backend.clearRequests();
    EXPECT_EQ(exceptionOf([this] { presenter->RemoveTitulo(55, QStringLiteral("  ")); }),
              "WARNING:É necessário preencher o campo justificativa para prosseguir.");
    EXPECT_EQ(exceptionOf([this] { presenter->RemoveTitulo(0, QStringLiteral("DUPLICADO")); }),
              "WARNING:Campo ID não está preenchido corretamente.");
    EXPECT_EQ(backend.count("POST", "/cancelamento-financeiro/complex"), 0u);
}

TEST_F(TituloPresenterTest, SettledInstalmentIsRefusedInItsSubForm)
{
    // The child's ID edit has its own host widget, separate from the title's.
    QWidget parcelaHost;
    auto *editId = new TEdit(&parcelaHost, QStringLiteral("EditID"));
    parcelas->ManagerControls().Bind(editId, QStringLiteral("ID"));
    TMemTable &table = parcelas->DataSetInfo();
    addParcela(81, EncodeDate(2025, 1, 10), 10);
    // Edit acts on the current row, the one addParcela just posted (ID 81), marking it as having
    // settlements.
    table.Edit();
    table.FieldByName("POSSUI_BAIXA")->SetAsInteger(1);
    table.Post();
    addParcela(82, EncodeDate(2025, 2, 10), 10);

    editId->setText("81");
    // ValidControls finds the row through the ID edit's text; trimmed() drops any whitespace
    // around the message before comparing.
    EXPECT_EQ(exceptionOf([this] { parcelas->ValidControls(); }).trimmed(),
              "WARNING:A parcela possui baixa(s) e não pode ser alterada.");
    editId->setText("82");
    EXPECT_TRUE(exceptionOf([this] { parcelas->ValidControls(); }).isEmpty());
}

} // namespace
