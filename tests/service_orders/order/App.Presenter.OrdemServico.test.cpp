/*
 * Tests the service-order presenter against a fake back end: what its complex save sends, its
 * duplication, and its closing and cancellation flows with their scripted questions, plus how the
 * complex post and the cancellation DTO serialize. The fixture gives the presenter the tables of
 * its five sub-form presenters, logs in and registers canned replies. Each test appends rows or
 * sets queued ids, calls the presenter, then reads the JSON of the last recorded request. Windows
 * that a flow opens are closed either by a timer that polls every widget or through
 * WatchHostedView. TearDown waits until no worker thread runs before it resets the application
 * singleton.
 */
#include "App.Presenter.OrdemServico.h"

#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.DeslocamentoOrdemServico.h"
#include "App.Presenter.FinanceiroOrdemServico.h"
#include "App.Presenter.ItemOrdemServico.h"
#include "App.Presenter.ObitoOrdemServico.h"
#include "App.Presenter.ServicoOrdemServico.h"
#include "App.View.AtualizacaoTitular.h"
#include "App.View.Sub.AtualizarParentescoTitular.h"
#include "Common.ComplexPost.ItemOrdemServico.h"
#include "Common.Dto.CancelamentoOrdemServico.h"
#include "Common.Dto.FechamentoOrdemServico.h"
#include "Common.Lib.JSON.h"

#include "Edit.h"
#include "MemTable.h"
#include "SpeedButton.h"

#include "support/FailureOf.h"
#include "support/FakeConnection.h"
#include "support/HeldReply.h"
#include "support/HostedView.h"
#include "support/PresenterContract.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs the shared presenter contract suite with TOrdemServicoPresenter as its type.
INSTANTIATE_TYPED_TEST_SUITE_P(OrdemServico, PresenterContract, TOrdemServicoPresenter);

// These are the paths the fake back end answers; the tests count and read the requests made to
// them.
const char *const kComplex = "/ordem-servico/complex";
const char *const kFechamento = "/ordem-servico/fechamento";
const char *const kCancelamento = "/ordem-servico/cancelamento";
// The expected dialog texts include the kind prefix that ScriptedDialogs records, and each
// comparison is against the whole string.
const QString kFechar = QStringLiteral("QUESTION:Deseja fechar a ordem de serviço?");
const QString kBoletos = QStringLiteral("QUESTION:Deseja gerar os boletos de cobrança?");
const QString kAlterarTitular = QStringLiteral("QUESTION:Deseja alterar o titular falecido?");
const QString kSucesso = QStringLiteral("SUCCESSOperação realizada com sucesso.");

// A container hosts a view.
bool hospedando()
{
    // Scans every live widget and stops at the first TFormContainer whose IsShowing is true, so
    // the timers below close a view only while some container is on screen.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *container = dynamic_cast<TFormContainer *>(widget);
            container && container->IsShowing())
            return true;
    return false;
}

// Parses a request body; a body that is not a JSON object yields an empty QJsonObject, whose field
// reads then fall back to their defaults.
QJsonObject objectOf(const std::string &AJson)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(AJson)).object();
}

// A list as it travels: the array inside its wrapper.
QJsonArray lista(const QJsonValue &AList)
{
    // A value that is not an object, or that has no listHelper key, gives an empty array, so size
    // checks read 0.
    return AList.toObject().value(QStringLiteral("listHelper")).toArray();
}

std::vector<qint64> idsOf(const QJsonValue &AList)
{
    // Keeps the wire order, so an expectation such as {6, 7} checks the order as well as the
    // values.
    std::vector<qint64> ids;
    for (const QJsonValue &value : lista(AList))
        ids.push_back(value.toInteger());
    return ids;
}

// Serializes a complex post that has a header and children, then checks the position of each list
// key in the raw text, the nested values, and that Clear empties the lists but keeps them as
// wrappers.
TEST(OrdemServicoComplexPostTest, ALoadedBodyKeepsItsListsAfterTheHeaderAndClearEmptiesThem)
{
    // The header as the back end reads it back, then one child of each kind.
    auto corpo = TDravikJson::JsonToObject<TOrdemServicoComplexPost>(
        QStringLiteral(R"({"id":42,"idColaborador":3,"codigoLiberacaoPrefeitura":"PM-1"})"));
    // The death record carries person 77, which is read back through the obito list.
    auto obito = std::make_unique<TObitoOrdemServicoComplexPost>();
    obito->Id = 9;
    obito->IdPessoaFalecido = 77;
    corpo->ObitoOrdemServicos->push_back(std::move(obito));
    corpo->RemoveObitoOrdemServicos->push_back(5);
    // One block holds one item with Id 31; the item list is wrapped in listHelper inside the
    // block.
    auto bloco = std::make_unique<TServicoOrdemServicoComplexPost>();
    bloco->Id = 7;
    auto item = std::make_unique<TItemOrdemServicoComplexPost>();
    item->Id = 31;
    bloco->ItemOrdemServicos->push_back(std::move(item));
    corpo->ServicoOrdemServicos->push_back(std::move(bloco));
    corpo->RemoveServicoOrdemServicos->push_back(6);
    corpo->RemoveFinanceiroOrdemServicos->push_back(12);
    // Two financial rows, so the financeiro list should have size 2.
    for (std::int64_t id : { 21, 22 }) {
        auto linha = std::make_unique<TFinanceiroOrdemServicoEntity>();
        linha->Id = id;
        corpo->FinanceiroOrdemServicos->push_back(std::move(linha));
    }
    // The raw text is kept because key order can only be checked on the text, not on a parsed
    // QJsonObject.
    const QString texto = TDravikJson::ObjectToJson(*corpo);

    // The six lists in the order the back end reads them (the class's own members, before the
    // header it inherits).
    qsizetype antes = -1;
    for (const char *nome : { "obitoOrdemServicos",
                              "removeObitoOrdemServicos",
                              "servicoOrdemServicos",
                              "removeServicoOrdemServicos",
                              "removeFinanceiroOrdemServicos",
                              "financeiroOrdemServicos" }) {
        // antes starts at -1, so a missing key, for which indexOf gives -1, fails the check. Each
        // found key must lie after the previous one: with obito at 2 and removeObito at 30, 30 > 2
        // passes.
        const qsizetype onde = texto.indexOf(u'"' + QLatin1String(nome) + u'"');
        EXPECT_GT(onde, antes) << nome << " in " << texto.toStdString();
        antes = onde;
    }
    const QJsonObject json = QJsonDocument::fromJson(texto.toUtf8()).object();
    EXPECT_EQ(json["id"].toInteger(), 42);
    EXPECT_EQ(json["codigoLiberacaoPrefeitura"].toString(), QStringLiteral("PM-1"));
    EXPECT_EQ(lista(json["obitoOrdemServicos"])[0].toObject()["idPessoaFalecido"].toInteger(), 77);
    // Two wrappers are unwrapped here: the block list, and then the item list inside block 0.
    EXPECT_EQ(lista(lista(json["servicoOrdemServicos"])[0].toObject()["itemOrdemServicos"])[0]
                  .toObject()["id"]
                  .toInteger(),
              31);
    EXPECT_EQ(idsOf(json["removeFinanceiroOrdemServicos"]), std::vector<qint64> { 12 });
    EXPECT_EQ(lista(json["financeiroOrdemServicos"]).size(), 2);

    // After Clear, each list must still serialize as a wrapper object holding an empty array, and
    // the header id goes back to 0.
    corpo->Clear();
    const QJsonObject limpo
        = QJsonDocument::fromJson(TDravikJson::ObjectToJson(*corpo).toUtf8()).object();
    for (const char *nome : { "obitoOrdemServicos",
                              "removeObitoOrdemServicos",
                              "servicoOrdemServicos",
                              "removeServicoOrdemServicos",
                              "removeFinanceiroOrdemServicos",
                              "financeiroOrdemServicos" }) {
        // Asserting isObject first means a missing or null list fails here instead of passing as
        // an empty array through lista.
        ASSERT_TRUE(limpo[nome].isObject()) << nome;
        EXPECT_TRUE(lista(limpo[nome]).isEmpty()) << nome;
    }
    EXPECT_TRUE(corpo->ServicoOrdemServicos->empty());
    EXPECT_EQ(limpo["id"].toInteger(), 0);
}

// Compares the whole text. listaParentesco comes first, then the DTO's own fields, then id and
// nameClass. Ids that were never set go out as 0. The justification keeps its leading and trailing
// spaces.
TEST(CancelamentoOrdemServicoDtoTest, TravelsTheKinshipFirstAndTheJustificationAsTyped)
{
    TCancelamentoOrdemServicoDto cancelamento;
    cancelamento.IdOrdemServico = 42;
    cancelamento.CancelarFinanceiro = true;
    cancelamento.Justificativa = QStringLiteral("  erro de digitação ");
    EXPECT_EQ(TDravikJson::ObjectToJson(cancelamento),
              QStringLiteral(R"({"listaParentesco":0,"idOrdemServico":42,)"
                             R"("idPessoaTitularFalecido":0,"idPessoaTitularAnterior":0,)"
                             R"("cancelarFinanceiro":true,"justificativa":"  erro de digitação ",)"
                             R"("id":0,"nameClass":"TCancelamentoOrdemServicoDto"})"));
}

// A service-order presenter with the tables of its five sub-form presenters, for a logged-in
// user of a fake back end.
class OrdemServicoPresenterTest : public ::testing::Test
{
protected:
    // waitIdle runs first so nothing from an earlier test is still in flight. The routes are
    // registered before Logar because the login reads GET /acesso. The complex POST answers id 42
    // and idColaborador 3, which the save test later expects to find on the presenter's entity.
    void SetUp() override
    {
        waitIdle();
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1})"));
        backend.on("POST", kComplex, FakeReply::json(R"({"id":42,"idColaborador":3})"));
        backend.on("POST", kFechamento, FakeReply::json("{}"));
        backend.on("POST", kCancelamento, FakeReply::json("{}"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        // The save reads the header from its controls: one is enough here.
        presenter->ManagerControls().Bind(&inspecao, QStringLiteral("Inspeção Externa"));
        // The presenter is given the sub-presenters' own tables, so rows appended through
        // servicos->DataSetInfo() and the others are the rows a save or a duplication works on.
        presenter->SetDataSetServicoOrdemServico(&servicos->DataSetInfo());
        presenter->SetDataSetItemOrdemServico(&itens->DataSetInfo());
        presenter->SetDataSetDeslocamentoOrdemServico(&deslocamentos->DataSetInfo());
        presenter->SetDataSetObitoOrdemServico(&obito->DataSetInfo());
        presenter->SetDataSetFinanceiroOrdemServico(&financeiro->DataSetInfo());
        // Open is called only on tables that are not yet active.
        for (TMemTable *table : tables())
            if (!table->Active())
                table->Open();
    }
    void TearDown() override
    {
        // Waits until no worker thread is left before resetting the application singleton and
        // flushing deferred deletes, so one test's threads and objects do not reach the next test.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        TApplicationZunta::ResetInstance();
        FlushDeletes();
    }

    std::vector<TMemTable *> tables() const
    {
        // Returns the tables in the same order in which SetUp hands them to the presenter.
        return { &servicos->DataSetInfo(),
                 &itens->DataSetInfo(),
                 &deslocamentos->DataSetInfo(),
                 &obito->DataSetInfo(),
                 &financeiro->DataSetInfo() };
    }
    // Appends a row; returns its ID_REGISTRO.
    static std::int64_t addRow(TMemTable &ATable,
                               std::int64_t AId,
                               const QString &AFieldPai,
                               std::int64_t AIdRegistroFK = 0)
    {
        // The parent id gets 42 only when AId is nonzero, so an unsaved row (AId 0) has no parent
        // yet. ID_REGISTRO is not set here and is read after Post. ID_REGISTRO_FK links a child to
        // its parent's ID_REGISTRO: addRow(itens, 31, "ID_SERVICO_ORDEM_SERVICO", bloco) puts item
        // 31 under the block row bloco.
        ATable.Append();
        ATable.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AId);
        ATable.FieldByName(AFieldPai)->SetAsLargeInt(AId ? 42 : 0);
        ATable.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->SetAsLargeInt(AIdRegistroFK);
        ATable.Post();
        return ATable.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    }
    QJsonObject salvar()
    {
        // Recorded requests are cleared first so last() can only return this save's POST; a save
        // that posts nothing yields an empty object.
        backend.clearRequests();
        presenter->PostComplex();
        const auto request = backend.last("POST", kComplex);
        return request ? objectOf(request->body) : QJsonObject();
    }

    // backend is declared before fake, which takes it by reference; members are initialised in
    // declaration order, so backend exists first.
    FakeBackend backend;
    FakeConnection fake { backend };
    // Records every message text and supplies the scripted answers to questions.
    ScriptedDialogs dialogs;
    // The one header control the save reads, bound in SetUp under its caption.
    TEdit inspecao { nullptr, QStringLiteral("EditInspecaoExterna") };
    // The presenter under test and the five sub-form presenters; only the sub-presenters'
    // DataSetInfo tables are used.
    std::unique_ptr<TOrdemServicoPresenter> presenter
        = TBasePresenter::Create<TOrdemServicoPresenter>();
    std::unique_ptr<TServicoOrdemServicoPresenter> servicos
        = TBasePresenter::Create<TServicoOrdemServicoPresenter>();
    std::unique_ptr<TItemOrdemServicoPresenter> itens
        = TBasePresenter::Create<TItemOrdemServicoPresenter>();
    std::unique_ptr<TDeslocamentoOrdemServicoPresenter> deslocamentos
        = TBasePresenter::Create<TDeslocamentoOrdemServicoPresenter>();
    std::unique_ptr<TObitoOrdemServicoPresenter> obito
        = TBasePresenter::Create<TObitoOrdemServicoPresenter>();
    std::unique_ptr<TFinanceiroOrdemServicoPresenter> financeiro
        = TBasePresenter::Create<TFinanceiroOrdemServicoPresenter>();
};

TEST_F(OrdemServicoPresenterTest, SavesOneBlockAndOneDeathRecordAndSendsEachRemovedIdOnce)
{
    // Rows: stored blocks 8 and 7, items 31 and an unsaved one under block 8, displacement 51
    // under item 31, an unsaved and a stored death record, a stored and an unsaved financial row,
    // and one queued removed id of each kind.
    const QString idOrdem = QStringLiteral("ID_ORDEM_SERVICO");
    const std::int64_t bloco = addRow(servicos->DataSetInfo(), 8, idOrdem);
    // The row appended last stays current: the one-block rule deletes it.
    addRow(servicos->DataSetInfo(), 7, idOrdem);
    const QString idBloco = QStringLiteral("ID_SERVICO_ORDEM_SERVICO");
    const std::int64_t item = addRow(itens->DataSetInfo(), 31, idBloco, bloco);
    // An unsaved item (id 0) under the same block. Both items are expected in the body even though
    // the filter below hides this one.
    addRow(itens->DataSetInfo(), 0, idBloco, bloco);
    addRow(deslocamentos->DataSetInfo(), 51, QStringLiteral("ID_ITEM_ORDEM_SERVICO"), item);
    // The stored record 9 is appended last. The test expects it to be dropped and its id removed,
    // as with block 7.
    addRow(obito->DataSetInfo(), 0, idOrdem);
    addRow(obito->DataSetInfo(), 9, idOrdem);
    addRow(financeiro->DataSetInfo(), 21, idOrdem);
    addRow(financeiro->DataSetInfo(), 0, idOrdem);
    // Removed ids are queued as strings, and the body is expected to carry them as integers.
    presenter->ListRemoveServicoOrdemServico << QStringLiteral("6");
    presenter->ListRemoveObitoOrdemServico << QStringLiteral("5");
    presenter->ListRemoveItemOrdemServico << QStringLiteral("32");
    presenter->ListRemoveDeslocamentoOrdemServico << QStringLiteral("52");
    presenter->ListRemoveFinanceiroOrdemServico << QStringLiteral("12");
    // This filter hides the unsaved item; the save must still send both items and leave the filter
    // as it found it.
    itens->DataSetInfo().SetFilter(QStringLiteral("ID = 31"));
    itens->DataSetInfo().SetFiltered(true);

    const QJsonObject corpo = salvar();

    // The extra block row, stored, goes away with the one-block rule and is removed by id; so is
    // the extra death record.
    ASSERT_EQ(lista(corpo["servicoOrdemServicos"]).size(), 1)
        << QJsonDocument(corpo).toJson().toStdString();
    const QJsonObject blocoJson = lista(corpo["servicoOrdemServicos"])[0].toObject();
    EXPECT_EQ(blocoJson["id"].toInteger(), 8);
    // 6 comes from the queue, followed by 7, which the one-block rule removed.
    EXPECT_EQ(idsOf(corpo["removeServicoOrdemServicos"]), (std::vector<qint64> { 6, 7 }));
    EXPECT_EQ(idsOf(blocoJson["removeItemOrdemServicos"]), std::vector<qint64> { 32 });
    const QJsonArray itensJson = lista(blocoJson["itemOrdemServicos"]);
    ASSERT_EQ(itensJson.size(), 2);
    // 52 goes with the first item only; the second item carries an empty list, so the id is sent
    // once.
    EXPECT_EQ(idsOf(itensJson[0].toObject()["removeDeslocamentoOrdemServicos"]),
              std::vector<qint64> { 52 });
    EXPECT_EQ(idsOf(itensJson[1].toObject()["removeDeslocamentoOrdemServicos"]),
              std::vector<qint64> {});
    EXPECT_EQ(
        lista(itensJson[0].toObject()["deslocamentoOrdemServicos"])[0].toObject()["id"].toInteger(),
        51);
    ASSERT_EQ(lista(corpo["obitoOrdemServicos"]).size(), 1);
    // The death record that is kept is the unsaved one, with id 0.
    EXPECT_EQ(lista(corpo["obitoOrdemServicos"])[0].toObject()["id"].toInteger(), 0);
    EXPECT_EQ(idsOf(corpo["removeObitoOrdemServicos"]), (std::vector<qint64> { 5, 9 }));
    EXPECT_EQ(lista(corpo["financeiroOrdemServicos"]).size(), 2);
    EXPECT_EQ(idsOf(corpo["removeFinanceiroOrdemServicos"]), std::vector<qint64> { 12 });

    // The items table shows what it showed; the saved header is the presenter's record.
    EXPECT_TRUE(itens->DataSetInfo().Filtered());
    EXPECT_EQ(itens->DataSetInfo().Filter(), QStringLiteral("ID = 31"));
    // 42 and 3 come from the fake's reply to the complex POST, so the presenter took the saved
    // header from that reply.
    EXPECT_EQ(presenter->entity()->Id, 42);
    EXPECT_EQ(presenter->entity()->IdColaborador, 3);

    // Clearing the record forgets the removed ids.
    presenter->Clear(false, false);
    // After Clear, the queued removed ids are empty.
    EXPECT_TRUE(presenter->ListRemoveServicoOrdemServico.isEmpty());
    EXPECT_TRUE(presenter->ListRemoveDeslocamentoOrdemServico.isEmpty());
}

TEST_F(OrdemServicoPresenterTest, RemovedChildrenWithoutAParentRowLeftAreNotSent)
{
    // With no block or item rows, these queued removed ids have nothing to sit under.
    presenter->ListRemoveItemOrdemServico << QStringLiteral("32");
    presenter->ListRemoveDeslocamentoOrdemServico << QStringLiteral("52");
    const QJsonObject corpo = salvar();
    ASSERT_TRUE(corpo["servicoOrdemServicos"].isObject());
    EXPECT_TRUE(lista(corpo["servicoOrdemServicos"]).isEmpty());
    // The whole body text is searched, so the ids fail the test wherever they appear.
    EXPECT_FALSE(QJsonDocument(corpo).toJson().contains("32"));
    EXPECT_FALSE(QJsonDocument(corpo).toJson().contains("52"));
}

TEST_F(OrdemServicoPresenterTest, ARefusedSaveRaisesTheReplyAndKeepsTheRows)
{
    // The save is refused with status 400 and a warning text.
    backend.on("POST", kComplex, FakeReply::text("WARNING:Informe o contratante.", 400));
    addRow(servicos->DataSetInfo(), 0, QStringLiteral("ID_ORDEM_SERVICO"));
    // The test expects the reply text to come back as the failure, and the unsaved block row to
    // stay in its table.
    EXPECT_EQ(FailureOf([this] { presenter->PostComplex(); }),
              QStringLiteral("WARNING:Informe o contratante."));
    EXPECT_EQ(servicos->DataSetInfo().RecordCount(), 1);
}

TEST_F(OrdemServicoPresenterTest, DuplicationZeroesEveryChildIdAndAsksTheOpenStatus)
{
    // The status list answers a single entry of type STATUS_ORDEM_SERVICO.
    backend.on("GET",
               "/lista-sistema/",
               FakeReply::json(R"({"listHelper":[{"id":71,"codigo":"A",)"
                               R"("descricao":"ABERTA","tipo":"STATUS_ORDEM_SERVICO"}]})"));
    const QString idOrdem = QStringLiteral("ID_ORDEM_SERVICO");
    const QString idBloco = QStringLiteral("ID_SERVICO_ORDEM_SERVICO");
    const std::int64_t bloco = addRow(servicos->DataSetInfo(), 8, idOrdem);
    for (std::int64_t id : { 31, 32, 33 })
        addRow(itens->DataSetInfo(), id, idBloco, bloco);
    // This displacement's FK is the literal 1, not an item's registro; its ids must still be
    // zeroed.
    addRow(deslocamentos->DataSetInfo(), 51, QStringLiteral("ID_ITEM_ORDEM_SERVICO"), 1);
    addRow(obito->DataSetInfo(), 9, idOrdem);
    addRow(financeiro->DataSetInfo(), 21, idOrdem);
    // Item 34 points to the registro after the block's, and the filter below hides it.
    addRow(itens->DataSetInfo(), 34, idBloco, bloco + 1);
    // For a block registro of 1 this reads "ID_REGISTRO_FK = 1", which shows items 31 to 33 and
    // hides 34.
    const QString doBloco = QStringLiteral("ID_REGISTRO_FK = ") + QString::number(bloco);
    itens->DataSetInfo().SetFilter(doBloco);
    itens->DataSetInfo().SetFiltered(true);

    presenter->ZerarIdsParaDuplicar();

    const std::vector<std::pair<TMemTable *, QString>> pais
        = { { &servicos->DataSetInfo(), idOrdem },
            { &itens->DataSetInfo(), idBloco },
            { &deslocamentos->DataSetInfo(), QStringLiteral("ID_ITEM_ORDEM_SERVICO") },
            { &obito->DataSetInfo(), idOrdem },
            { &financeiro->DataSetInfo(), idOrdem } };
    // Each table is checked with its filter off, so hidden rows such as item 34 must be zeroed
    // too. The filter state is put back before the count and filter checks below.
    for (const auto &[table, pai] : pais) {
        const bool filtrada = table->Filtered();
        table->SetFiltered(false);
        for (table->First(); !table->Eof(); table->Next()) {
            EXPECT_EQ(table->FieldByName(QStringLiteral("ID"))->AsLargeInt(), 0)
                << table->Name().toStdString();
            EXPECT_EQ(table->FieldByName(pai)->AsLargeInt(), 0) << table->Name().toStdString();
        }
        table->SetFiltered(filtrada);
    }
    // 3 is items 31, 32 and 33 under the block filter.
    EXPECT_EQ(itens->DataSetInfo().RecordCount(), 3);
    EXPECT_EQ(itens->DataSetInfo().Filter(), doBloco);
    const auto status = backend.last("GET", "/lista-sistema/");
    ASSERT_TRUE(status);
    // Body and query parameters are joined so the check passes whether the list type travels in
    // the body or as a parameter.
    std::string pedido = status->body;
    for (const auto &[nome, valor] : status->query)
        pedido += nome + '=' + valor + ';';
    EXPECT_NE(pedido.find("STATUS_ORDEM_SERVICO"), std::string::npos) << pedido;
}

// The closing: the order 42 of the deceased AFalecido.
class FechamentoOrdemServicoTest : public OrdemServicoPresenterTest
{
protected:
    bool fechar(std::int64_t AFalecido = 0)
    {
        // The order is always 42; AFalecido 0 means the order has no deceased.
        fechamento.IdOrdemServico = 42;
        fechamento.IdPessoaFalecido = AFalecido;
        return presenter->FecharOrdemServico(fechamento);
    }
    QJsonObject enviado() const
    {
        // The last closing POST body, or an empty object if no closing was posted.
        const auto request = backend.last("POST", kFechamento);
        return request ? objectOf(request->body) : QJsonObject();
    }

    TFechamentoOrdemServicoDto fechamento;
};

TEST_F(FechamentoOrdemServicoTest, NoToTheFirstQuestionSendsNothing)
{
    // No to "close the order?" must end the flow: false, no other message, no closing POST and no
    // holder check for person 9.
    dialogs.answerQuestion(kNo);
    EXPECT_FALSE(fechar(9));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kFechar });
    // Passes if no request was recorded at all, or if none of the recorded requests is a closing
    // POST.
    EXPECT_TRUE(backend.requests().empty() || backend.count("POST", kFechamento) == 0);
    EXPECT_EQ(backend.count("GET", "/dependente-contrato/is-titular/9"), 0U);
}

TEST_F(FechamentoOrdemServicoTest, WithoutADeceasedItPostsTheBoletoAnswerAndShowsTheOutcome)
{
    // Yes to closing, No to boletos. With no deceased there is no holder check and no
    // change-of-holder question.
    dialogs.answerQuestions({ kYes, kNo });
    EXPECT_TRUE(fechar());
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kFechar, kBoletos, kSucesso }));
    const QJsonObject corpo = enviado();
    EXPECT_EQ(corpo["idOrdemServico"].toInteger(), 42);
    // The default true makes a missing key fail; likewise toInt(-1) below makes a missing count
    // read -1, which is not 0.
    EXPECT_EQ(corpo["gerarBoletos"].toBool(true), false);
    EXPECT_EQ(corpo["idPessoaFalecido"].toInteger(), 0);
    EXPECT_EQ(corpo["isFalecidoTitular"].toBool(true), false);
    EXPECT_EQ(corpo["quantidadeDependentesAtivos"].toInt(-1), 0);
}

TEST_F(FechamentoOrdemServicoTest, ADeceasedHolderWithoutActiveMembersIsClosedWithoutANewHolder)
{
    // Person 9 holds contract 77, which has 0 active members, so the test expects no
    // change-of-holder question and no window.
    backend.on("GET",
               "/dependente-contrato/is-titular/9",
               FakeReply::json(R"({"idContratoTitular":77,"isFalecidoTitular":true,)"
                               R"("quantidadeDependentesAtivos":0})"));
    dialogs.answerQuestions({ kYes, kYes });
    EXPECT_TRUE(fechar(9));
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kFechar, kBoletos, kSucesso }));
    const QJsonObject corpo = enviado();
    EXPECT_EQ(corpo["gerarBoletos"].toBool(), true);
    EXPECT_EQ(corpo["idPessoaFalecido"].toInteger(), 9);
    EXPECT_EQ(corpo["idContratoTitular"].toInteger(), 77);
    EXPECT_EQ(corpo["isFalecidoTitular"].toBool(), true);
    // The default -1 means the key must be present and equal to 0.
    EXPECT_EQ(corpo["idPessoaNovoTitular"].toInteger(-1), 0);
}

TEST_F(FechamentoOrdemServicoTest, ChangeOfHolderClosedWithoutAHolderStopsWithTheError)
{
    // With 2 active members, a third question asks whether to change the holder; Yes opens the
    // change-of-holder window.
    backend.on("GET",
               "/dependente-contrato/is-titular/9",
               FakeReply::json(R"({"idContratoTitular":77,"isFalecidoTitular":true,)"
                               R"("quantidadeDependentesAtivos":2})"));
    backend.on("GET",
               "/contrato/pesquisa/77",
               FakeReply::json(R"({"id":77,"codigo":1234,"titular":"JOSÉ","idTitular":9})"));
    backend.on("GET",
               "/lista-sistema/",
               FakeReply::json(R"({"listHelper":[{"id":801,"codigo":"04","descricao":"ÓBITO"}]})"));
    backend.on("GET",
               "/lista-sistema/pesquisa/801",
               FakeReply::json(R"({"id":801,"codigo":"04","descricao":"ÓBITO",)"
                               R"("tipo":"BAIXA_CONTRATO"})"));
    // Every 5 ms the timer closes the first change-of-holder view it finds while a container is
    // showing; vistas counts the closes and must end at 1.
    int vistas = 0;
    QTimer fecharJanela;
    QObject::connect(&fecharJanela, &QTimer::timeout, [&vistas] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *view = dynamic_cast<TFormViewAtualizacaoTitular *>(widget);
                view && hospedando()) {
                ++vistas;
                view->ExecuteProcCloseForm();
                return;
            }
    });
    fecharJanela.start(5);
    // Yes to closing, No to boletos, Yes to changing the holder.
    dialogs.answerQuestions({ kYes, kNo, kYes });
    EXPECT_FALSE(fechar(9));
    fecharJanela.stop();
    EXPECT_EQ(vistas, 1);
    // The change-of-holder window warns about the charges of its own as it opens.
    const QStringList mensagens = dialogs.messageTexts();
    // The three questions come first, then the window's own messages, and the error comes last.
    ASSERT_GE(mensagens.size(), 4);
    EXPECT_EQ(mensagens.mid(0, 3), (QStringList { kFechar, kBoletos, kAlterarTitular }));
    EXPECT_EQ(mensagens.last(),
              QStringLiteral("ERROR:É necessário informar o novo titular para realizar o "
                             "fechamento da ordem de serviço."));
    // Closing the window without choosing a holder means no closing is posted.
    EXPECT_EQ(backend.count("POST", kFechamento), 0U);
}

// The deceased (person 9) is the holder of contract 77, which has active members: the closing
// opens the change-of-holder window, which reads the contract and the reason of death once it
// shows.
class FechamentoComNovoTitularTest : public FechamentoOrdemServicoTest
{
protected:
    void SetUp() override
    {
        // The parent's setup runs first, so the login and the default routes are in place before
        // these replies are added.
        FechamentoOrdemServicoTest::SetUp();
        backend.on("GET",
                   "/dependente-contrato/is-titular/9",
                   FakeReply::json(R"({"idContratoTitular":77,"isFalecidoTitular":true,)"
                                   R"("quantidadeDependentesAtivos":2})"));
        backend.on("GET", "/contrato/pesquisa/77", FakeReply::json(kContrato));
        backend.on("GET", "/lista-sistema/", FakeReply::json(kMotivos));
        backend.on("GET",
                   "/lista-sistema/pesquisa/801",
                   FakeReply::json(R"({"id":801,"codigo":"04","descricao":"ÓBITO",)"
                                   R"("tipo":"BAIXA_CONTRATO"})"));
        // Dependant 39 is person 11, so choosing 39 in the window should send 11 as the new
        // holder.
        backend.on("GET",
                   "/dependente-contrato/pesquisa/39",
                   FakeReply::json(R"({"id":39,"idPessoa":11,"pessoa":"MARIA",)"
                                   R"("cpfCnpj":"12345678909"})"));
        dialogs.answerQuestions({ kYes, kNo, kYes });
    }
    // Closes order 42 of person 9; AVigia runs every few milliseconds with the change-of-holder
    // window while a container hosts it, with null before and after.
    bool fecharCom(const std::function<void(TFormViewAtualizacaoTitular *)> &AVigia)
    {
        bool fechada = false;
        WatchHostedView<TFormViewAtualizacaoTitular>([&] { fechada = fechar(9); }, AVigia);
        // The reads let go have ended.
        waitIdle();
        return fechada;
    }

    // Shared so the held replies in the next test answer with the same bodies as the ones
    // registered in SetUp.
    static constexpr const char *kContrato
        = R"({"id":77,"codigo":1234,"titular":"JOSÉ","idTitular":9})";
    static constexpr const char *kMotivos
        = R"({"listHelper":[{"id":801,"codigo":"04","descricao":"ÓBITO"}]})";
};

// The window shows at once and reads the contract and the reason side by side under its busy
// sign; a close pressed meanwhile closes it, and the closing takes it as the window's cancel:
// its error, nothing sent, nothing the reads bring afterwards looked up.
TEST_F(FechamentoComNovoTitularTest, AClosePressedWhileTheHolderWindowReadsCountsAsNotDone)
{
    // The contract and reason replies are held until released; other requests are still answered.
    HeldReply contrato(backend,
                       "GET",
                       "/contrato/pesquisa/77",
                       FakeReply::json(kContrato),
                       HeldReply::TOthers::Answered);
    HeldReply motivo(
        backend, "GET", "/lista-sistema/", FakeReply::json(kMotivos), HeldReply::TOthers::Answered);
    THeldOpening visto;
    // Releases both held replies; it is called again after the close so that no reply is still
    // held when the test ends.
    const auto soltar = [&] {
        contrato.release();
        motivo.release();
    };
    QElapsedTimer relogio;
    relogio.start();
    // While the view is shown, visto watches it, and the second argument tells whether both reads
    // had gone out once by then. If no view appears within 3 s, the reads are released so the
    // closing can end.
    EXPECT_FALSE(fecharCom([&](TFormViewAtualizacaoTitular *AView) {
        if (AView)
            visto.Watch(*AView,
                        backend.count("GET", "/contrato/pesquisa/77") == 1
                            && backend.count("GET", "/lista-sistema/") == 1,
                        soltar);
        else if (relogio.elapsed() > 3000)
            // Not shown while it reads: the reads are let go, so the closing goes on.
            soltar();
    }));
    soltar();
    EXPECT_TRUE(visto.ReadWhileOpening)
        << "the contract and the reason were not read side by side as it opened, shown";
    EXPECT_TRUE(visto.Busy) << "no busy sign while the window read";
    EXPECT_TRUE(visto.Closed);
    EXPECT_EQ(dialogs.messageTexts().last(),
              QStringLiteral("ERROR:É necessário informar o novo titular para realizar o "
                             "fechamento da ordem de serviço."));
    EXPECT_EQ(backend.count("POST", kFechamento), 0U);
    // Each read went out exactly once, including the held ones.
    EXPECT_EQ(backend.count("GET", "/contrato/pesquisa/77"), 1U);
    EXPECT_EQ(backend.count("GET", "/lista-sistema/"), 1U);
    // The reason's detail is never fetched, because the held reads are only answered after the
    // window has closed.
    EXPECT_EQ(backend.count("GET", "/lista-sistema/pesquisa/801"), 0U);
}

// Once the window has read what it shows, the new holder the clerk chooses goes with the closing;
// each read went once.
TEST_F(FechamentoComNovoTitularTest, TheChosenNewHolderIsSentWithTheClosing)
{
    bool escolhido = false;
    // The callback acts once, after the view has finished opening and is no longer busy. It then
    // checks the contract and reason the window loaded, enters dependant 39 and presses save.
    EXPECT_TRUE(fecharCom([&escolhido](TFormViewAtualizacaoTitular *AView) {
        // Its opening's lookups done.
        if (!AView || AView->IsOpening() || AView->IsBusy() || escolhido)
            return;
        escolhido = true;
        TManagerControl &manager = AView->Presenter().ManagerControls();
        EXPECT_EQ(manager.FindItemControl(QStringLiteral("EditContrato"))->Id, 77);
        EXPECT_EQ(manager.FindItemControl(QStringLiteral("EditListaBaixaContrato"))->Id, 801);
        manager.FindItemControl(QStringLiteral("EditNovoTitular"))
            ->SetValueControl(QStringLiteral("39"));
        AView->RectangleGravar->click();
    }));
    EXPECT_TRUE(escolhido);
    EXPECT_EQ(dialogs.messageTexts().last(), kSucesso);
    EXPECT_EQ(backend.count("POST", kFechamento), 1U);
    // 11 is the person behind dependant 39 in the dependant lookup reply.
    EXPECT_EQ(enviado()["idPessoaNovoTitular"].toInteger(), 11);
    for (const char *lido :
         { "/contrato/pesquisa/77", "/lista-sistema/", "/lista-sistema/pesquisa/801" })
        EXPECT_EQ(backend.count("GET", lido), 1U) << lido;
}

// The reason of death that cannot be read (the back end fails, or answers a page of markup): the
// window tells it and goes by itself, and the closing stops there with nothing more to tell (the
// clerk was never asked for a holder) and nothing sent.
TEST_F(FechamentoComNovoTitularTest, AFailedReadOfTheHolderWindowIsToldOnceAndStopsTheClosing)
{
    // Two failures: a 500 with an error text, and a markup page in place of JSON.
    const FakeReply falhas[] = { FakeReply::text("ERROR:Falha na leitura dos motivos.", 500),
                                 FakeReply::text("<html><body>Bad Gateway</body></html>") };
    for (const FakeReply &falha : falhas) {
        // The status labels each pass in failure output.
        SCOPED_TRACE(falha.status);
        // Each pass replaces the reply and clears the requests, messages and answers, so its
        // counts and messages stand alone.
        backend.on("GET", "/lista-sistema/", falha);
        backend.clearRequests();
        dialogs.clearMessages();
        dialogs.answerQuestions({ kYes, kNo, kYes });
        bool ficou = false;
        EXPECT_FALSE(fecharCom([&ficou](TFormViewAtualizacaoTitular *AView) {
            // Still there once its opening is over: closed here, so the closing goes on.
            if (!AView || AView->IsOpening() || AView->IsBusy() || ficou)
                return;
            ficou = true;
            AView->SpeedButtonClose->OnClick(AView->SpeedButtonClose);
        }));
        // ficou only turns true if the view is still there after its opening; the window is
        // expected to have closed by itself.
        EXPECT_FALSE(ficou) << "the window stayed after its read failed";
        QStringList mensagens = dialogs.messageTexts();
        ASSERT_GE(mensagens.size(), 3);
        EXPECT_EQ(mensagens.mid(0, 3), (QStringList { kFechar, kBoletos, kAlterarTitular }));
        // Past the window's own warning about the charges: the failure, once.
        mensagens = mensagens.mid(3);
        mensagens.removeIf([](const QString &ATexto) {
            return ATexto.startsWith(QStringLiteral("WARNING:Caso haja cobranças"));
        });
        // Exactly one message is left once the charges warning is removed: the failure itself,
        // with no request for a new holder.
        EXPECT_EQ(mensagens.size(), 1) << mensagens.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(mensagens.join(QString()).contains(QStringLiteral("novo titular")));
        EXPECT_EQ(backend.count("POST", kFechamento), 0U);
    }
}

TEST_F(FechamentoOrdemServicoTest, AHolderCheckThatIsNoRecordReachesTheCallerAndNothingIsPosted)
{
    // The holder check answers an array instead of an object.
    backend.on("GET", "/dependente-contrato/is-titular/9", FakeReply::json("[1,2]"));
    dialogs.answerQuestions({ kYes, kNo });
    // The test expects the JSON-structure error to reach the caller after the boletos question,
    // and no closing to be posted.
    EXPECT_EQ(FailureOf([this] { fechar(9); }),
              QStringLiteral("ERROR:Estrutura do JSON não obedece os requisitos."));
    EXPECT_EQ(backend.count("POST", kFechamento), 0U);
}

TEST_F(FechamentoOrdemServicoTest, ARefusedClosingShowsTheReplyAndRaisesNothing)
{
    // A 400 refusal of the closing.
    backend.on("POST", kFechamento, FakeReply::text("WARNING:Ordem de serviço já fechada.", 400));
    dialogs.answerQuestions({ kYes, kNo });
    // The test expects nothing to be raised; the refusal text is shown as the third message
    // instead.
    EXPECT_EQ(FailureOf([this] { fechar(); }), QString());
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kFechar, kBoletos, "WARNING:Ordem de serviço já fechada." }));
}

// A closing the back end answered "see other" to an address the client does not go to has been
// acted on, or may have been: the doubt reaches the caller, never a failure that lets the clerk
// close the order again; and a closing sent on within the back end's origin and refused after
// alike.
TEST_F(FechamentoOrdemServicoTest,
       AClosingOrCancellationRedirectedWhereTheClientWillNotGoIsOfUnknownOutcome)
{
    const QString unknown = QStringLiteral(
        "WARNING:O servidor não respondeu a tempo e não se sabe se a operação foi concluída.");
    // A 303 whose Location uses a scheme other than http; the test expects a single closing POST
    // and the unknown-outcome warning raised, with no third message.
    FakeReply seeOther = FakeReply::empty(303);
    seeOther.headers = { { "Location", "ftp://127.0.0.1/ordem-servico/42" } };
    backend.on("POST", kFechamento, seeOther);
    dialogs.answerQuestions({ kYes, kNo });
    EXPECT_EQ(FailureOf([this] { fechar(); }), unknown);
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kFechar, kBoletos }));
    EXPECT_EQ(backend.count("POST", kFechamento), 1U);

    // The cancellation gets a 307 to a path on the same origin, which is followed once; that path
    // then answers a 307 to another host and port. This ends in the same unknown-outcome warning,
    // and each hop is posted once.
    FakeReply sentOn = FakeReply::empty(307);
    sentOn.headers = { { "Location", "/ordem-servico/fechamento-42" } };
    FakeReply elsewhere = FakeReply::empty(307);
    elsewhere.headers = { { "Location", "http://localhost:1/ordem-servico/fechamento" } };
    backend.on("POST", kCancelamento, sentOn);
    backend.on("POST", "/ordem-servico/fechamento-42", elsewhere);
    TCancelamentoOrdemServicoDto cancelamento;
    cancelamento.IdOrdemServico = 42;
    EXPECT_EQ(FailureOf([this, &cancelamento] { presenter->CancelarOrdemServico(cancelamento); }),
              unknown);
    EXPECT_EQ(backend.count("POST", kCancelamento), 1U);
    EXPECT_EQ(backend.count("POST", "/ordem-servico/fechamento-42"), 1U);
}

// The cancellation of order 42, whose deceased is person 9.
class CancelamentoOrdemServicoTest : public OrdemServicoPresenterTest
{
protected:
    bool cancelar()
    {
        // The deceased holder is person 9, which the holder lookup below is asked about.
        cancelamento.IdOrdemServico = 42;
        cancelamento.IdPessoaTitularFalecido = 9;
        cancelamento.Justificativa = QStringLiteral("DUPLICADA");
        return presenter->CancelarOrdemServico(cancelamento);
    }
    QJsonObject enviado() const
    {
        const auto request = backend.last("POST", kCancelamento);
        return request ? objectOf(request->body) : QJsonObject();
    }

    TCancelamentoOrdemServicoDto cancelamento;
};

struct SemTitularCase
{
    // Used as the test name suffix by the name generator below.
    const char *name;
    // The reply to the lookup /pessoa/titular-atual/9.
    FakeReply reply;
};

class CancelamentoSemTitularTest : public CancelamentoOrdemServicoTest,
                                   public ::testing::WithParamInterface<SemTitularCase>
{
};

TEST_P(CancelamentoSemTitularTest, GoesWithoutTheDeceasedHolder)
{
    // Both cases expect the cancellation to go through after one lookup, with only the success
    // message. The deceased and previous holder ids are sent as 0 even though cancelar set 9.
    backend.on("GET", "/pessoa/titular-atual/9", GetParam().reply);
    EXPECT_TRUE(cancelar());
    EXPECT_EQ(backend.count("GET", "/pessoa/titular-atual/9"), 1U);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSucesso });
    const QJsonObject corpo = enviado();
    EXPECT_EQ(corpo["idOrdemServico"].toInteger(), 42);
    EXPECT_EQ(corpo["idPessoaTitularFalecido"].toInteger(-1), 0);
    EXPECT_EQ(corpo["idPessoaTitularAnterior"].toInteger(-1), 0);
    EXPECT_EQ(corpo["listaParentesco"].toInteger(-1), 0);
    EXPECT_EQ(corpo["justificativa"].toString(), QStringLiteral("DUPLICADA"));
}

// A reply under the key "false" and an empty 404 are both expected to mean that nobody replaced
// the deceased.
const SemTitularCase kSemTitularCases[] = {
    { "NoHolderReplacedTheDeceased", FakeReply::json(R"({"false":{"id":5,"nome":"ANA"}})") },
    { "NoReply", FakeReply::empty(404) },
};

INSTANTIATE_TEST_SUITE_P(Titular,
                         CancelamentoSemTitularTest,
                         ::testing::ValuesIn(kSemTitularCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CancelamentoOrdemServicoTest, AHolderWhoReplacedTheDeceasedMustGetTheFormerKinship)
{
    // A reply under the key "true" means a current holder replaced the deceased, so the former
    // kinship must be entered in a sub-window.
    backend.on("GET",
               "/pessoa/titular-atual/9",
               FakeReply::json(R"({"true":{"id":5,"nome":"ANA LIMA"}})"));
    // As in the closing test, the timer closes the first kinship view found while a container
    // shows; exactly one must appear.
    int vistas = 0;
    QTimer fecharJanela;
    QObject::connect(&fecharJanela, &QTimer::timeout, [&vistas] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *view = dynamic_cast<TFormSubViewAtualizarParentescoTitular *>(widget);
                view && hospedando()) {
                ++vistas;
                view->ExecuteProcCloseForm();
                return;
            }
    });
    fecharJanela.start(5);
    // Closing the kinship window without input cancels the flow: false, one warning, and no
    // cancellation posted.
    EXPECT_FALSE(cancelar());
    fecharJanela.stop();
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:É necessário que inclua o parentesco anterior do titular "
                            "atual para efetuar o cancelamento da ordem de serviço." });
    EXPECT_EQ(backend.count("POST", kCancelamento), 0U);
}

} // namespace
