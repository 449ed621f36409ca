/*
 * Tests the contract presenter's save, PostComplex, which gathers the contract and the eleven
 * child tables handed to it by the sub-form presenters and sends them in one POST to
 * /contrato/complex. The fixture fills those tables and the removal lists. gravar turns a thrown
 * exception into its message, so each test compares either the body (against golden JSON files or
 * member by member) or the refusal text. Other tests cover the holder pick of
 * IdPessoaTitularContrato, the checks that refuse before any request, the encoding of card fields,
 * the subscription warning, a retry after a refused save and an unreachable server.
 */
#include "App.Lib.Contrato.Titular.h"
#include "App.Lib.ManagerControls.h"
#include "App.Presenter.AssinaturaContratoIntegracao.h"
#include "App.Presenter.BeneficiarioDependenteContrato.h"
#include "App.Presenter.Contato.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Presenter.Endereco.h"
#include "App.Presenter.PeriodoContrato.h"
#include "App.Presenter.PessoaIntegracaoApi.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "App.Presenter.PlanoPeriodoContrato.h"
#include "App.Presenter.ServicoContrato.h"
#include "App.Presenter.ServicoDependente.h"
#include "Common.Lib.Crypt.h"

#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using TLinhaGravar = std::initializer_list<std::pair<const char *, TFieldValue>>;

// Expected refusal and warning texts, with the level prefix the scripted dialogs record;
// kAssinaturaAtiva keeps its \r\n line break.
const QString kSemTitular = QStringLiteral(
    "WARNING:Preencha as informações de dependentes do contrato com algum titular para concluir a "
    "gravação.");
const QString kSemPeriodo = QStringLiteral(
    "WARNING:Preencha as informações de período de vigência para concluir a gravação.");
const QString kSemFiliacao = QStringLiteral(
    "WARNING:Preencha as informações de data de filiação do titular para concluir a gravação.");
const QString kAssinaturaAtiva = QStringLiteral(
    "WARNING:Verificamos que há uma assinatura de cartão de crédito ativa.\r\nCaso haja serviços "
    "adicionais com forma de pagamento na adesão será gerado uma cobrança referente a adesão.");
// Card number placed in the subscription row; neither the body nor the log may ever hold it as
// typed.
const char *const kCartao = "4111111111111111";

// A row appended to a sub-form's table; its ID_REGISTRO (the table counts them -1, -2, …).
std::int64_t linhaGravar(TMemTable &ATable, TLinhaGravar AValues)
{
    // The table is created on its first row, so a sub-form's table needs no set-up before
    // linhaGravar.
    if (!ATable.Active())
        ATable.CreateDataSet();
    ATable.Append();
    for (const auto &[name, value] : AValues)
        ATable.FieldByName(QLatin1String(name))->SetValue(value);
    ATable.Post();
    // In SetUp the three members get -1, -2 and -3 in turn, and one test checks that terceiro is
    // -3.
    return ATable.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
}

TFieldValue dataGravar(int AYear, int AMonth, int ADay)
{
    return EncodeDate(AYear, AMonth, ADay);
}

TFieldValue textoGravar(const char *AText)
{
    return QString::fromUtf8(AText);
}

// Every Qt message line written while it lives.
class CapturaLogGravar
{
public:
    // Installing returns the handler that was in place, which the destructor puts back, so capture
    // ends with the object.
    CapturaLogGravar() { m_previous = qInstallMessageHandler(&CapturaLogGravar::handler); }
    ~CapturaLogGravar() { qInstallMessageHandler(m_previous); }
    CapturaLogGravar(const CapturaLogGravar &) = delete;
    CapturaLogGravar &operator=(const CapturaLogGravar &) = delete;

    static QStringList lines()
    {
        QMutexLocker lock(&mutex());
        return store();
    }

private:
    // Type and context are dropped and only the text is kept, under the mutex because Qt may call
    // the handler from any thread.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &AText)
    {
        QMutexLocker lock(&mutex());
        store().append(AText);
    }
    static QMutex &mutex()
    {
        static QMutex instance;
        return instance;
    }
    static QStringList &store()
    {
        // Static storage outlives each instance, so lines() returns every line since the first
        // capture in the process, not only this object's.
        static QStringList instance;
        return instance;
    }

    QtMessageHandler m_previous = nullptr;
};

// The contract window's eleven child tables as its sub-forms hold them, wired to the contract
// presenter: three members (the holder first), a period of two plans, one row of every other
// child, three member-plan links (the second switched off), and one removed id in each list.
class ContratoGravarTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Default reply to the save: id 77, which becomes the entity's id, and person 10.
        backend.on("POST", "/contrato/complex", FakeReply::json(R"({"id":77,"idPessoa":10})"));

        // The holder: member 11, person 10, kinship code 01, joined 2020-01-01.
        titular = linhaGravar(membros(),
                              { { "ID", std::int64_t(11) },
                                { "ID_PESSOA", std::int64_t(10) },
                                { "PESSOA", textoGravar("ANA SOUZA") },
                                { "LISTA_PARENTESCO", std::int64_t(1) },
                                { "CODIGO_PARENTESCO", textoGravar("01") },
                                { "DATA_FILIACAO", dataGravar(2020, 1, 1) } });
        segundo = linhaGravar(membros(),
                              { { "ID", std::int64_t(12) },
                                { "ID_PESSOA", std::int64_t(21) },
                                { "LISTA_PARENTESCO", std::int64_t(2) },
                                { "CODIGO_PARENTESCO", textoGravar("02") },
                                { "DATA_FILIACAO", dataGravar(2021, 3, 4) } });
        // ID 0 marks a member not yet saved; the service and beneficiary rows below hang on it
        // through ID_REGISTRO_FK.
        terceiro = linhaGravar(membros(),
                               { { "ID", std::int64_t(0) },
                                 { "ID_PESSOA", std::int64_t(22) },
                                 { "LISTA_PARENTESCO", std::int64_t(3) },
                                 { "CODIGO_PARENTESCO", textoGravar("03") },
                                 { "DATA_FILIACAO", dataGravar(2024, 6, 30) } });
        linhaGravar(servicosDependente->DataSetInfo(),
                    { { "ID_REGISTRO_FK", terceiro }, { "ID_SERVICO", std::int64_t(300) } });
        linhaGravar(beneficiarios->DataSetInfo(),
                    { { "ID_REGISTRO_FK", terceiro }, { "ID", std::int64_t(41) } });
        // The period's ID_REGISTRO links its two plans; plan 6 has no ID yet.
        const std::int64_t periodo = linhaGravar(
            periodos->DataSetInfo(),
            { { "ID", std::int64_t(50) }, { "DATA_CONTRATO", dataGravar(2020, 1, 1) } });
        linhaGravar(planosPeriodo->DataSetInfo(),
                    { { "ID", std::int64_t(51) },
                      { "ID_REGISTRO_FK", periodo },
                      { "ID_PLANO", std::int64_t(5) } });
        linhaGravar(planosPeriodo->DataSetInfo(),
                    { { "ID_REGISTRO_FK", periodo }, { "ID_PLANO", std::int64_t(6) } });
        linhaGravar(servicosContrato->DataSetInfo(), { { "ID", std::int64_t(61) } });
        linhaGravar(enderecos->DataSetInfo(),
                    { { "ID", std::int64_t(71) }, { "NUMERO", textoGravar("120") } });
        linhaGravar(contatos->DataSetInfo(), { { "TELEFONE", textoGravar("11999990000") } });
        linhaGravar(integracoes->DataSetInfo(), { { "ID", std::int64_t(81) } });
        // Status I, with name, number and month filled and the year empty; the card test checks
        // how each of these travels.
        linhaGravar(assinaturas->DataSetInfo(),
                    { { "CODIGO_STATUS_GERAL", textoGravar("I") },
                      { "NOME_IMPRESSO_CARTAO", textoGravar("A") },
                      { "NUMERO_CARTAO", textoGravar(kCartao) },
                      { "MES_EXPIRACAO_CARTAO", textoGravar("12") },
                      { "ANO_EXPIRACAO_CARTAO", textoGravar("") } });
        // Three member-plan links, 91, 92 and 93; 92 is switched off and must stay out of the
        // body.
        for (const auto &[id, desativado] :
             { std::pair { 91, false }, std::pair { 92, true }, std::pair { 93, false } })
            linhaGravar(planosDependente->DataSetInfo(),
                        { { "ID", std::int64_t(id) }, { "IS_DESATIVADO", desativado } });

        TContratoPresenter &p = *presenter;
        // The remark edit is the one control bound to the presenter, so its shown text is what the
        // save sends.
        p.ManagerControls().Bind(editObservacao, QStringLiteral("Observação"));
        editObservacao->setText(QStringLiteral("CLIENTE DESDE 2020"));
        // Each child presenter's table is handed to the contract presenter, whose save body then
        // carries its rows.
        p.SetChildDataSet<TDependenteContratoPresenter>(&membros());
        p.SetChildDataSet<TServicoDependentePresenter>(&servicosDependente->DataSetInfo());
        p.SetChildDataSet<TBeneficiarioDependenteContratoPresenter>(&beneficiarios->DataSetInfo());
        p.SetChildDataSet<TPeriodoContratoPresenter>(&periodos->DataSetInfo());
        p.SetChildDataSet<TPlanoPeriodoContratoPresenter>(&planosPeriodo->DataSetInfo());
        p.SetChildDataSet<TServicoContratoPresenter>(&servicosContrato->DataSetInfo());
        p.SetChildDataSet<TEnderecoPresenter>(&enderecos->DataSetInfo());
        p.SetChildDataSet<TContatoPresenter>(&contatos->DataSetInfo());
        p.SetChildDataSet<TPessoaIntegracaoApiPresenter>(&integracoes->DataSetInfo());
        p.SetChildDataSet<TAssinaturaContratoIntegracaoPresenter>(&assinaturas->DataSetInfo());
        p.SetChildDataSet<TPlanoDependenteContratoPresenter>(&planosDependente->DataSetInfo());

        // One removed id per list, 900 to 910, plus contact 911 whose web password is reset; the
        // body tests show where each lands.
        p.ListRemoveDependenteContrato = { QStringLiteral("900") };
        p.ListRemoveServicoDependente = { QStringLiteral("901") };
        p.ListRemoveBeneficiarioDependenteContrato = { QStringLiteral("902") };
        p.ListRemovePlanoPeriodoContrato = { QStringLiteral("903") };
        p.ListRemovePeriodoContrato = { QStringLiteral("904") };
        p.ListRemoveServicoContrato = { QStringLiteral("905") };
        p.ListRemoveEndereco = { QStringLiteral("906") };
        p.ListRemoveContato = { QStringLiteral("907") };
        p.ListRemovePessoaIntegracaoApi = { QStringLiteral("908") };
        p.ListRemoveAssinaturaContratoIntegracao = { QStringLiteral("909") };
        p.ListRemovePlanoDependenteContrato = { QStringLiteral("910") };
        p.ListResetarSenhasWebContatos = { 911 };
        p.OcorrenciaManual = QStringLiteral("REAJUSTE ANUAL");
        p.SetIsAtualizaValoresContrato(true);
        p.SetDataFinalAtualizada(EncodeDate(2027, 1, 31));
    }

    // The members' table, which most of the checks below edit.
    TMemTable &membros() { return dependentes->DataSetInfo(); }

    // The save as the window runs it; the failure's text, or empty when it went through.
    QString gravar()
    {
        // PostComplex reports a refusal by throwing; the message is returned so tests compare
        // texts, and an empty result means the save went through.
        try {
            presenter->PostComplex();
        } catch (const Exception &failure) {
            return failure.Message();
        }
        return QString();
    }

    std::string corpo() const
    {
        // Body of the latest POST to /contrato/complex, or empty when none was sent.
        const auto request = backend.last("POST", "/contrato/complex");
        return request ? request->body : std::string();
    }

    QJsonObject corpoJson() const
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(corpo())).object();
    }

    // Reads one integer member from each row of a JSON array, "id" by default.
    static std::vector<std::int64_t> ids(const QJsonArray &ARows, const char *AMember = "id")
    {
        std::vector<std::int64_t> result;
        for (const auto &row : ARows)
            result.push_back(row.toObject().value(QLatin1String(AMember)).toInteger());
        return result;
    }

    // Reads a plain array of ids, such as the remove lists.
    static std::vector<std::int64_t> idList(const QJsonObject &ABody, const char *AMember)
    {
        std::vector<std::int64_t> result;
        for (const auto &id : listOf(ABody, AMember))
            result.push_back(id.toInteger());
        return result;
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    QWidget window;
    // Parented to window, and created before SetUp binds it to the presenter.
    TEdit *editObservacao = new TEdit(&window, QStringLiteral("EditObservacao"));
    std::unique_ptr<TContratoPresenter> presenter = TBasePresenter::Create<TContratoPresenter>();
    std::unique_ptr<TDependenteContratoPresenter> dependentes
        = TBasePresenter::Create<TDependenteContratoPresenter>();
    std::unique_ptr<TServicoDependentePresenter> servicosDependente
        = TBasePresenter::Create<TServicoDependentePresenter>();
    std::unique_ptr<TBeneficiarioDependenteContratoPresenter> beneficiarios
        = TBasePresenter::Create<TBeneficiarioDependenteContratoPresenter>();
    std::unique_ptr<TPeriodoContratoPresenter> periodos
        = TBasePresenter::Create<TPeriodoContratoPresenter>();
    std::unique_ptr<TPlanoPeriodoContratoPresenter> planosPeriodo
        = TBasePresenter::Create<TPlanoPeriodoContratoPresenter>();
    std::unique_ptr<TServicoContratoPresenter> servicosContrato
        = TBasePresenter::Create<TServicoContratoPresenter>();
    std::unique_ptr<TEnderecoPresenter> enderecos = TBasePresenter::Create<TEnderecoPresenter>();
    std::unique_ptr<TContatoPresenter> contatos = TBasePresenter::Create<TContatoPresenter>();
    std::unique_ptr<TPessoaIntegracaoApiPresenter> integracoes
        = TBasePresenter::Create<TPessoaIntegracaoApiPresenter>();
    std::unique_ptr<TAssinaturaContratoIntegracaoPresenter> assinaturas
        = TBasePresenter::Create<TAssinaturaContratoIntegracaoPresenter>();
    std::unique_ptr<TPlanoDependenteContratoPresenter> planosDependente
        = TBasePresenter::Create<TPlanoDependenteContratoPresenter>();
    std::int64_t titular = 0;
    std::int64_t segundo = 0;
    std::int64_t terceiro = 0;
};

// Sends the fixture as it stands and compares the body byte for byte with the golden file, trimmed
// so the file's final newline does not count; the reply's id 77 then becomes the entity's id and
// its member list is empty.
TEST_F(ContratoGravarTest, TheWholeContractTravelsAsTheGoldenBody)
{
    ASSERT_EQ(gravar(), QString());
    const QString golden
        = QStringLiteral(ZUNTA_SOURCE_DIR "/tests/contracts/data/contrato-complex.json");
    QFile file(golden);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << golden.toStdString();
    EXPECT_EQ(corpo(), file.readAll().trimmed().toStdString());
    // The reply becomes the entity.
    EXPECT_EQ(presenter->Entity()->GetId(), 77);
    EXPECT_TRUE(presenter->EntityAs<TContratoComplexPost>()->DependenteContratos->empty());
}

// An opened contract saved: what no control of the window carries (the company, the collection
// orders set in the portfolio's order view, the charge hour, the owner and the creation date)
// travels as it was read; the one bound control, the remark, as it is shown.
TEST_F(ContratoGravarTest, ALoadedContractTravelsAsTheGoldenBody)
{
    // The opened contract carries fields no control shows (company 2, collection orders 14 and 3,
    // the charge hour, owner 5, the creation date); only the bound remark changes before the save.
    backend.on("GET",
               "/contrato/750",
               FakeReply::json(R"({"id":750,"idCarteira":650,"codigo":1001,"diaVencimento":10,)"
                               R"("listaFormaRecebimento":559,"aviso":"LIGAR ANTES DAS 18H",)"
                               R"("observacao":"cliente antigo","idEmpresa":2,)"
                               R"("ordemCobranca":14,"ordemColaborador":3,)"
                               R"("horarioCobranca":"1899-12-30T09:30:00.000Z","idOwner":5,)"
                               R"("dataCadastro":"2024-03-15T10:20:30.000Z"})"));
    presenter->Edit(750);
    ASSERT_EQ(editObservacao->text(), QStringLiteral("cliente antigo"));
    editObservacao->setText(QStringLiteral("CLIENTE DESDE 2020"));

    ASSERT_EQ(gravar(), QString());
    const QString golden
        = QStringLiteral(ZUNTA_SOURCE_DIR "/tests/contracts/data/contrato-complex-carregado.json");
    QFile file(golden);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << golden.toStdString();
    EXPECT_EQ(corpo(), file.readAll().trimmed().toStdString());
}

// The window's filters (services of the second member, the member with ID 12) must not narrow the
// save: all three members travel, each with its own children, and the filters are put back
// afterwards.
TEST_F(ContratoGravarTest, ChildrenGoUnderTheirParentAndRemovedIdsInTheFirstBodyOnly)
{
    // A second service, of the holder, and the services table left filtered by the window.
    linhaGravar(servicosDependente->DataSetInfo(),
                { { "ID_REGISTRO_FK", titular }, { "ID_SERVICO", std::int64_t(100) } });
    servicosDependente->DataSetInfo().SetFilter(QStringLiteral("ID_REGISTRO_FK = ")
                                                + QString::number(segundo));
    servicosDependente->DataSetInfo().SetFiltered(true);
    membros().SetFilter(QStringLiteral("ID = 12"));
    membros().SetFiltered(true);

    ASSERT_EQ(gravar(), QString());
    const QJsonArray membrosBody = listOf(corpoJson(), "dependenteContratos");
    ASSERT_EQ(membrosBody.size(), 3);
    const QJsonObject primeiro = membrosBody[0].toObject();
    // Index 2 is the third member, whose ID_REGISTRO is -3, so its children are service 300 and
    // beneficiary 41 from SetUp.
    const QJsonObject menosTres = membrosBody[2].toObject();
    EXPECT_EQ(terceiro, -3);
    // The removed service and beneficiary ids go only under the first member; the loop checks that
    // the other two carry empty lists.
    EXPECT_EQ(idList(primeiro, "removeServicoDependentes"), std::vector<std::int64_t> { 901 });
    EXPECT_EQ(idList(primeiro, "removeBeneficiarioDependenteContratos"),
              std::vector<std::int64_t> { 902 });
    for (int index = 1; index < 3; ++index) {
        const QJsonObject outro = membrosBody[index].toObject();
        EXPECT_TRUE(listOf(outro, "removeServicoDependentes").isEmpty()) << index;
        EXPECT_TRUE(listOf(outro, "removeBeneficiarioDependenteContratos").isEmpty()) << index;
    }
    // The holder gets only service 100, added above, and the second member none, although the
    // services filter pointed at it.
    EXPECT_EQ(ids(listOf(primeiro, "servicoDependentes"), "idServico"),
              std::vector<std::int64_t> { 100 });
    EXPECT_EQ(ids(listOf(menosTres, "servicoDependentes"), "idServico"),
              std::vector<std::int64_t> { 300 });
    EXPECT_EQ(ids(listOf(menosTres, "beneficiarioDependenteContratos")),
              std::vector<std::int64_t> { 41 });
    EXPECT_TRUE(listOf(membrosBody[1].toObject(), "servicoDependentes").isEmpty());

    const QJsonArray periodosBody = listOf(corpoJson(), "periodoContratos");
    ASSERT_EQ(periodosBody.size(), 1);
    // Removed plan 903 goes under the period, next to its plans 5 and 6.
    EXPECT_EQ(idList(periodosBody[0].toObject(), "removePlanoPeriodoContratos"),
              std::vector<std::int64_t> { 903 });
    EXPECT_EQ(ids(listOf(periodosBody[0].toObject(), "planoPeriodoContratos"), "idPlano"),
              (std::vector<std::int64_t> { 5, 6 }));
    EXPECT_EQ(ids(listOf(corpoJson(), "planoDependenteContratos")),
              (std::vector<std::int64_t> { 91, 93 }))
        << "the link switched off stays behind";

    // The window's tables show what they showed before.
    EXPECT_EQ(servicosDependente->DataSetInfo().Filter(),
              QStringLiteral("ID_REGISTRO_FK = ") + QString::number(segundo));
    EXPECT_TRUE(servicosDependente->DataSetInfo().Filtered());
    EXPECT_EQ(membros().Filter(), QStringLiteral("ID = 12"));
    // A count of 1 shows the member filter still hides the other two rows.
    EXPECT_EQ(membros().RecordCount(), 1);
    EXPECT_FALSE(beneficiarios->DataSetInfo().Filtered());
}

struct TitularCase
{
    const char *name;
    std::vector<std::vector<std::pair<const char *, TFieldValue>>> rows;
    std::int64_t expected;
};

void PrintTo(const TitularCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

class ContratoTitularTest : public ::testing::TestWithParam<TitularCase>
{
};

// Each case fills a fresh member table and then filters it to ID_PESSOA = 0, which hides every
// row; the holder must still be found and the filter left as it was.
TEST_P(ContratoTitularTest, HolderIsTheLatestJoinedStillActiveRowOfCode01)
{
    auto dependentes = TBasePresenter::Create<TDependenteContratoPresenter>();
    TMemTable &table = dependentes->DataSetInfo();
    table.CreateDataSet();
    for (const auto &row : GetParam().rows) {
        table.Append();
        for (const auto &[name, value] : row)
            table.FieldByName(QLatin1String(name))->SetValue(value);
        table.Post();
    }
    table.SetFilter(QStringLiteral("ID_PESSOA = 0"));
    table.SetFiltered(true);

    EXPECT_EQ(IdPessoaTitularContrato(&table), GetParam().expected);
    EXPECT_EQ(table.Filter(), QStringLiteral("ID_PESSOA = 0"));
    EXPECT_TRUE(table.Filtered());
}

using TLinhaTitular = std::vector<std::pair<const char *, TFieldValue>>;

// A row of kinship list 1 and code 01, with no leaving date unless one is given.
TLinhaTitular
titularRow(std::int64_t APessoa, TFieldValue AFiliacao, TFieldValue ABaixa = TDateTime())
{
    return { { "ID_PESSOA", APessoa },
             { "LISTA_PARENTESCO", std::int64_t(1) },
             { "CODIGO_PARENTESCO", textoGravar("01") },
             { "DATA_FILIACAO", AFiliacao },
             { "DATA_BAIXA", ABaixa } };
}

// In these cases the later joining wins (20 over 10), and equal dates keep the earlier row. A
// leaving date of tomorrow still counts as active, and an active holder beats a later one who left
// yesterday. With only departed holders the latest joining wins. Code 01 decides even under list
// id 9, while list 1 with code 02 is passed over, and a row with no joining date gives 0.
INSTANTIATE_TEST_SUITE_P(
    Casos,
    ContratoTitularTest,
    ::testing::Values(
        TitularCase {
            "LaterJoiningWins",
            { titularRow(10, dataGravar(2020, 1, 1)), titularRow(20, dataGravar(2022, 5, 1)) },
            20 },
        TitularCase {
            "SameDateTakesTheEarlierRow",
            { titularRow(10, dataGravar(2022, 5, 1)), titularRow(20, dataGravar(2022, 5, 1)) },
            10 },
        TitularCase { "LeavingTomorrowStillCounts",
                      { titularRow(10, dataGravar(2020, 1, 1), TDateTime(Date().Value() + 1)),
                        titularRow(20, dataGravar(2018, 1, 1)) },
                      10 },
        TitularCase { "AnActiveHolderBeatsALaterDepartedOne",
                      { titularRow(10, dataGravar(2020, 1, 1)),
                        titularRow(20, dataGravar(2022, 5, 1), TDateTime(Date().Value() - 1)) },
                      10 },
        TitularCase { "OnlyDepartedHoldersGiveTheLatest",
                      { titularRow(10, dataGravar(2020, 1, 1), dataGravar(2021, 1, 1)),
                        titularRow(20, dataGravar(2022, 5, 1), TDateTime(Date().Value() - 1)) },
                      20 },
        TitularCase { "TheCodeCountsNotTheListId",
                      { TLinhaTitular { { "ID_PESSOA", std::int64_t(40) },
                                        { "LISTA_PARENTESCO", std::int64_t(1) },
                                        { "CODIGO_PARENTESCO", textoGravar("02") },
                                        { "DATA_FILIACAO", dataGravar(2023, 1, 1) } },
                        TLinhaTitular { { "ID_PESSOA", std::int64_t(30) },
                                        { "LISTA_PARENTESCO", std::int64_t(9) },
                                        { "CODIGO_PARENTESCO", textoGravar("01") },
                                        { "DATA_FILIACAO", dataGravar(2020, 1, 1) } } },
                      30 },
        TitularCase { "NoJoiningDateNoHolder", { titularRow(10, TDateTime()) }, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// No table, or one never opened, gives 0.
TEST(ContratoTitularMissingTest, AMissingOrClosedTableHasNoHolder)
{
    EXPECT_EQ(IdPessoaTitularContrato(nullptr), 0);
    TMemTable closed(QStringLiteral("dependente_contrato"));
    EXPECT_EQ(IdPessoaTitularContrato(&closed), 0);
}

struct ChecagemCase
{
    const char *name;
    // Changes the fixture's tables before the save.
    std::function<void(ContratoGravarTest &)> prepare;
    // Points at one of the text constants above, so the case compares the exact refusal.
    const QString *expected;
};

void PrintTo(const ChecagemCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

class ContratoChecagemTest : public ContratoGravarTest,
                             public ::testing::WithParamInterface<ChecagemCase>
{
};

// Each case breaks the fixture; the save must refuse with the case's text, and not one POST may
// reach the backend.
TEST_P(ContratoChecagemTest, RefusesBeforeSendingAnything)
{
    GetParam().prepare(*this);
    EXPECT_EQ(gravar(), *GetParam().expected);
    EXPECT_EQ(backend.count("POST", "/contrato/complex"), 0U);
}

// Moves every member to code 02 while keeping list id 1, so no row qualifies as holder.
void semCodigo01(ContratoGravarTest &ATest)
{
    TMemTable &membros = ATest.membros();
    // Kinship list id 1 under another code is no holder.
    for (membros.First(); !membros.Eof(); membros.Next()) {
        membros.Edit();
        membros.FieldByName(QStringLiteral("CODIGO_PARENTESCO"))->SetAsString(QStringLiteral("02"));
        membros.Post();
    }
}

// TheMemberCheckComesFirst breaks both members and periods yet expects the member text, which pins
// the order of the checks. NoPeriod closes the table instead of emptying it, and clearing the
// first member's joining date gives the joining-date text.
INSTANTIATE_TEST_SUITE_P(
    Casos,
    ContratoChecagemTest,
    ::testing::Values(
        ChecagemCase { "NoMembers",
                       [](ContratoGravarTest &ATest) { ATest.membros().EmptyDataSet(); },
                       &kSemTitular },
        ChecagemCase { "NoRowOfCode01", &semCodigo01, &kSemTitular },
        ChecagemCase { "TheMemberCheckComesFirst",
                       [](ContratoGravarTest &ATest) {
                           semCodigo01(ATest);
                           ATest.periodos->DataSetInfo().EmptyDataSet();
                       },
                       &kSemTitular },
        ChecagemCase { "NoPeriod",
                       [](ContratoGravarTest &ATest) { ATest.periodos->DataSetInfo().Close(); },
                       &kSemPeriodo },
        ChecagemCase {
            "AHolderWithoutJoiningDateLeavesTheAddressesToNoOne",
            [](ContratoGravarTest &ATest) {
                TMemTable &membros = ATest.membros();
                membros.First();
                membros.Edit();
                membros.FieldByName(QStringLiteral("DATA_FILIACAO"))->SetAsDateTime(TDateTime());
                membros.Post();
            },
            &kSemFiliacao }),
    [](const auto &info) { return std::string(info.param.name); });

// Even with a leaving date of 2023-02-01, the holder is still the only row of code 01, so the save
// goes through and the addresses, contacts and integrations carry his person id 10.
TEST_F(ContratoGravarTest, ADepartedHolderStillLetsTheContractBeSavedUnderHisPerson)
{
    membros().First();
    membros().Edit();
    membros().FieldByName(QStringLiteral("DATA_BAIXA"))->SetAsDateTime(EncodeDate(2023, 2, 1));
    membros().Post();

    ASSERT_EQ(gravar(), QString());
    for (const char *member : { "enderecos", "contatos", "pessoaIntegracaoApis" })
        EXPECT_EQ(ids(listOf(corpoJson(), member), "idPessoa"), std::vector<std::int64_t> { 10 })
            << member;
}

// The printed name and the month travel encoded, empty fields stay empty, and the number travels
// as EncodeText of itself. The number as typed must appear neither in the body nor, after a
// refused save, in any captured log line.
TEST_F(ContratoGravarTest, CardFieldsTravelEncodedAndReachNoLog)
{
    CapturaLogGravar log;
    ASSERT_EQ(gravar(), QString());
    const QJsonObject assinatura
        = listOf(corpoJson(), "assinaturaContratoIntegracaos")[0].toObject();
    EXPECT_EQ(assinatura.value("nomeImpressoCartao").toString(), QStringLiteral("GG"));
    EXPECT_EQ(assinatura.value("mesExpiracaoCartao").toString(), QStringLiteral("CJ8"));
    EXPECT_EQ(assinatura.value("anoExpiracaoCartao").toString(), QString());
    EXPECT_EQ(assinatura.value("codigoSegurancaCartao").toString(), QString());
    EXPECT_EQ(assinatura.value("numeroCartao").toString(),
              EncodeText(QString::fromLatin1(kCartao)));
    EXPECT_EQ(corpo().find(kCartao), std::string::npos);
    // The typed text stays in the table for the next save.
    EXPECT_EQ(assinaturas->DataSetInfo().FieldByName(QStringLiteral("NUMERO_CARTAO"))->AsString(),
              QString::fromLatin1(kCartao));
    EXPECT_EQ(dialogs.messageTexts(), QStringList()) << "no active subscription";

    // A refused save follows the successful one so the captured log also covers the failure path.
    backend.on("POST", "/contrato/complex", FakeReply::text("ERROR:X", 400));
    EXPECT_EQ(gravar(), QStringLiteral("ERROR:X"));
    for (const QString &line : CapturaLogGravar::lines())
        EXPECT_FALSE(line.contains(QLatin1String(kCartao))) << line.toStdString();
}

TEST_F(ContratoGravarTest, AnActiveSubscriptionWarnsAndTheSaveGoesOn)
{
    TMemTable &table = assinaturas->DataSetInfo();
    table.First();
    table.Edit();
    table.FieldByName(QStringLiteral("CODIGO_STATUS_GERAL"))->SetAsString(QStringLiteral("A"));
    table.Post();
    table.SetFilter(QStringLiteral("CODIGO_STATUS_GERAL = 'I'"));
    table.SetFiltered(true);

    ASSERT_EQ(gravar(), QString());
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kAssinaturaAtiva });
    EXPECT_EQ(listOf(corpoJson(), "assinaturaContratoIntegracaos").size(), 1);
    EXPECT_EQ(table.Filter(), QStringLiteral("CODIGO_STATUS_GERAL = 'I'"));
}

// A refused save throws the server's text, and the retry must send the same body, with its three
// members, so the first attempt does not double any rows; two posts in all.
TEST_F(ContratoGravarTest, ARefusalRaisesItsTextAndTheRetrySendsEachChildOnce)
{
    backend.on("POST", "/contrato/complex", FakeReply::text("ERROR:X", 400));
    EXPECT_EQ(gravar(), QStringLiteral("ERROR:X"));
    const std::string recusado = corpo();

    backend.on("POST", "/contrato/complex", FakeReply::json(R"({"id":77})"));
    ASSERT_EQ(gravar(), QString());
    EXPECT_EQ(corpo(), recusado);
    EXPECT_EQ(listOf(corpoJson(), "dependenteContratos").size(), 3);
    EXPECT_EQ(backend.count("POST", "/contrato/complex"), 2U);
}

// Expects a save with no reachable server to fail with the unavailable text rather than send a
// body.
TEST_F(ContratoGravarTest, NoServerIsTheUnavailableMessage)
{
    auto gone = std::make_unique<FakeBackend>();
    FakeConnection unreachable { *gone };
    gone.reset();
    // The connection's detail follows the user text behind "IDU:".
    EXPECT_TRUE(gravar().startsWith(QStringLiteral("ERROR:Servidor indisponível no momento.IDU:")));
}

} // namespace
