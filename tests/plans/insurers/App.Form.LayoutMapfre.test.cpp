/*
 * Drives the Mapfre layout window end to end against a fake backend, scripted dialogs, a temporary
 * folder and, in one test, a local SFTP server. The fixture logs in, registers replies for the
 * rows, the batch record and the marking POST, then builds the window. Each test opens batch 41
 * through abrirLote and clicks generate through gerar, which returns the one message the job
 * reports. The checks cover which file a type code produces, when the batch gets marked, the
 * refusals (empty path, missing folder, bad competence, no rows), the workbook and import modes,
 * and the reference-date rule.
 */
#include "App.Form.LayoutMapfre.h"
#include "App.Lib.Layout.Mapfre.Excel.h"

#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "Common.Lib.Crypt.h"
#include "Common.Lib.Utils.h"

#include "AniIndicator.h"
#include "CheckBox.h"
#include "DateUtils.h"
#include "Edit.h"
#include "Events.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/FakeConnection.h"
#include "FakeStore.h"
#include "support/ScriptedDialogs.h"
#include "support/SftpTestServer.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The window's failure warning. It is compared exactly, or as a prefix where the job appends
// detail lines after it.
const QString kJanelaNaoGerou = QStringLiteral("WARNING:Não foi possível gerar o arquivo.");

// One row of a NEW batch (41); its SFTP access points at a closed port.
const char *const kJanelaNewRows
    = R"({"listHelper":[)"
      R"({"codigoCliente":123,"codigoPlano":12,"dataGeracao":"2025-12-10T00:00:00.000Z",)"
      R"("ano":2025,"sequencial":7,"loteEnvioCliente":1,"quantidadeNumeroSorte":500,)"
      R"("reservadoUsoCliente":"XYZ","ordemDia":0,"hostFtp":"127.0.0.1","portFtp":1,)"
      R"("loginFtp":"zunta","passwordFtp":""}]})";

// One row of a PAG batch (41), with its draw number, value and draw date. Unlike the NEW row it
// carries no SFTP access fields.
const char *const kJanelaPagRows
    = R"({"listHelper":[)"
      R"({"codigoCliente":123,"codigoPlano":12,"codigoEstipulante":45,)"
      R"("dataGeracao":"2025-12-10T00:00:00.000Z","ano":2025,"sequencial":8,)"
      R"("numeroSerieDistribuicao":1,"numeroSorte":12345,"valorTitulo":9.99,)"
      R"("dataVigenciaSorteio":"2026-01-15T00:00:00.000Z","cpf":"12345678901","ordemDia":0}]})";

// Builds the search reply for batch 41. The type code fills codigoTipoLoteEnvio and the "REMESSA
// <code>" caption, so "NEW" makes the window show "MAPFRE CAPITALIZAÇÃO - REMESSA NEW". AGerado
// says whether the batch was already generated.
std::string loteRow(const char *ACodigo, bool AGerado)
{
    return std::string(R"({"id":41,"seguradora":"MAPFRE CAPITALIZAÇÃO","codigoTipoLoteEnvio":")")
        + ACodigo + R"(","tipoLoteEnvio":"REMESSA )" + ACodigo + R"(","gerado":)"
        + (AGerado ? "true" : "false") + "}";
}

class LayoutMapfreWindowTest : public ::testing::Test
{
protected:
    // Registers the /acesso reply before Logar runs, then the NEW and PAG rows, the batch record
    // and the marking reply. The window is created last, after every reply it reads is in place.
    void SetUp() override
    {
        waitIdle();
        // Uncaught failures go to TDravikHandleException::Handle. The handler in place before is
        // kept so TearDown can put it back.
        m_previousHandler = SetApplicationExceptionHandler(
            [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        backend.on("GET", "/layout-mapfre/new/41", FakeReply::json(kJanelaNewRows));
        backend.on("GET", "/layout-mapfre/pag/41", FakeReply::json(kJanelaPagRows));
        backend.on("GET",
                   "/lote-envio-seguradora/41",
                   FakeReply::json(R"({"id":41,"idSeguradora":1,"listaTipoLoteEnvio":3,)"
                                   R"("ano":2025,"sequencial":7,"gerado":false})"));
        backend.on("POST", "/lote-envio-seguradora/complex", FakeReply::json(R"({"id":41})"));
        form.reset(TFormBase::Create<TFormLayoutMapfre>());
    }
    void TearDown() override
    {
        // No worker may outlive the window it reports to.
        waitIdle();
        form.reset();
        // The application instance is reset and deferred deletions are flushed before the earlier
        // handler is restored, so anything raised while they run still reaches this test's
        // handler.
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        SetApplicationExceptionHandler(m_previousHandler);
    }

    // The search reply must be registered before SetID, because SetID loads the batch at once: the
    // label is readable right after this call returns.
    void abrirLote(const char *ACodigo, bool AGerado)
    {
        backend.on("GET",
                   "/lote-envio-seguradora/pesquisa/41",
                   FakeReply::json(loteRow(ACodigo, AGerado)));
        form->SetID(41);
    }
    // Clicks the button and waits for the job's one message.
    QString gerar()
    {
        // Clearing first makes value(0) this click's message. If none ever arrives, value(0) gives
        // an empty QString rather than failing out of range.
        dialogs.clearMessages();
        form->RectangleGerar->click();
        waitIdle();
        EXPECT_TRUE(waitFor([this] { return !dialogs.messageTexts().isEmpty(); }));
        return dialogs.messageTexts().value(0);
    }
    // Only plain files in the temporary folder are listed, not subfolders.
    QStringList arquivos() const { return QDir(folder.path()).entryList(QDir::Files); }
    // Counts the POSTs that mark the batch as generated.
    size_t marcacoes() const { return backend.count("POST", "/lote-envio-seguradora/complex"); }

    FakeBackend backend;
    // Declared after backend because it is built from it, and members are initialised in
    // declaration order.
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    // The QTemporaryDir removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir folder;
    std::unique_ptr<TFormLayoutMapfre> form;

private:
    TApplicationExceptionHandler m_previousHandler;
};

// Each competence maps to the 25th of its month plus 22 days. For "02/2025": 25/02 + 22 days is
// 19/03/2025, since February 2025 has 28 days. For "12/2025" it is 16/01/2026. Spaces are trimmed
// and a one-digit month is accepted, while month 13, an empty text or "//" give 0.
TEST(LayoutMapfreWindowDateTest, CompetenceGivesTheTwentyFifthPlusTwentyTwoDays)
{
    struct Case
    {
        const char *competencia;
        TDateTime expected;
    } const cases[] = {
        { "02/2025", EncodeDate(2025, 3, 19) },
        { " 12/2025 ", EncodeDate(2026, 1, 16) },
        { "01/2024", EncodeDate(2024, 2, 16) },
        { "13/2025", 0.0 },
        { "2/2025", EncodeDate(2025, 3, 19) },
        { "", 0.0 },
        { "//", 0.0 },
    };
    // Dates are compared as DateToStr text rather than raw doubles. The competence is streamed so
    // a failure names its row.
    for (const Case &row : cases)
        EXPECT_EQ(
            DateToStr(TFormLayoutMapfre::dataReferencia(QString::fromLatin1(row.competencia))),
            DateToStr(row.expected))
            << row.competencia;
}

TEST_F(LayoutMapfreWindowTest, GeneratesTheNewFileIntoTheFolderThenMarksTheBatch)
{
    abrirLote("NEW", false);
    EXPECT_EQ(form->LabelLote->text(), "MAPFRE CAPITALIZAÇÃO - REMESSA NEW");
    // FTP is the default route, and the info panel only shows for the local route.
    EXPECT_TRUE(form->RadioButtonFTP->isChecked());
    EXPECT_FALSE(form->RectangleInfo->isVisibleTo(form.get()));
    form->RadioButtonLocal->click();
    EXPECT_TRUE(form->RectangleInfo->isVisibleTo(form.get()));

    // The scripted dialog answers the next folder picker with the temporary folder.
    dialogs.chooseFolder(folder.path());
    form->SpeedButtonDiretorio->click();
    EXPECT_EQ(form->LabelCaminho->text(), folder.path());

    // A slow reply keeps the job running long enough to see the controls off.
    backend.on("GET", "/layout-mapfre/new/41", [](const RecordedRequest &) {
        FakeReply reply = FakeReply::json(kJanelaNewRows);
        reply.delay = std::chrono::milliseconds(300);
        return reply;
    });
    form->RectangleGerar->click();
    // While the job runs, generate and close are disabled and the loading indicator shows.
    // Afterwards all three return to normal.
    EXPECT_TRUE(waitFor([this] {
        return !form->RectangleGerar->isEnabled() && !form->SpeedButtonClose->isEnabled()
            && form->AniIndicatorLoading->isVisibleTo(form.get());
    }));
    waitIdle();
    EXPECT_TRUE(waitFor([this] { return !dialogs.messageTexts().isEmpty(); }));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_TRUE(form->RectangleGerar->isEnabled());
    EXPECT_TRUE(form->SpeedButtonClose->isEnabled());
    EXPECT_FALSE(form->AniIndicatorLoading->isVisibleTo(form.get()));

    EXPECT_EQ(arquivos(), QStringList { "MCAP_II_NEW_0012_101225_01.TXT" });
    // The batch record is read once, and the marking body carries its id and sequencial together
    // with gerado set to true.
    EXPECT_EQ(backend.count("GET", "/lote-envio-seguradora/41"), 1u);
    ASSERT_EQ(marcacoes(), 1u);
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(
                                      backend.last("POST", "/lote-envio-seguradora/complex")->body))
              .object();
    EXPECT_TRUE(body.value("gerado").toBool());
    EXPECT_EQ(body.value("id").toInteger(), 41);
    EXPECT_EQ(body.value("sequencial").toInt(), 7);
}

struct JanelaGeracao
{
    // The case's name becomes the test's name.
    const char *name;
    const char *codigo;
    bool gerado;
    const char *filePrefix; // empty: no file
    // How many marking POSTs the case expects.
    size_t marcacoes;
    // True when kSuccess is expected, false when the failure warning is.
    bool success;
};

class LayoutMapfreWindowTypeTest : public LayoutMapfreWindowTest,
                                   public ::testing::WithParamInterface<JanelaGeracao>
{
};

TEST_P(LayoutMapfreWindowTypeTest, TheTypeCodePicksTheFileAndAGeneratedBatchIsNotMarkedAgain)
{
    const JanelaGeracao &row = GetParam();
    abrirLote(row.codigo, row.gerado);
    form->RadioButtonLocal->click();
    // The folder is set on the label directly, skipping the folder dialog.
    form->LabelCaminho->setText(folder.path());

    EXPECT_EQ(gerar(), row.success ? kSuccess : kJanelaNaoGerou);
    const QStringList files = arquivos();
    // A non-zero first character means a prefix was given.
    if (*row.filePrefix) {
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(files.front().startsWith(QLatin1String(row.filePrefix)))
            << files.front().toStdString();
    } else {
        EXPECT_TRUE(files.isEmpty());
    }
    EXPECT_EQ(marcacoes(), row.marcacoes);
}

// An already generated PAG batch still writes its file but is not marked again. A code holding
// both NEW and PAG yields the NEW file and one marking. A code holding neither writes nothing,
// marks nothing and reports the failure.
const JanelaGeracao kJanelaGeracoes[] = {
    { "PagAlreadyGenerated", "PAG", true, "MCAP_II_PAG_", 0, true },
    { "NewAndPagGivesNew", "NEWPAG", false, "MCAP_II_NEW_", 1, true },
    { "NeitherNewNorPag", "SIT", false, "", 0, false },
};

// Names each instance after its row's name field.
INSTANTIATE_TEST_SUITE_P(Cases,
                         LayoutMapfreWindowTypeTest,
                         ::testing::ValuesIn(kJanelaGeracoes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(LayoutMapfreWindowTest, AMissingLocalFolderIsRefusedWhileTheSftpRouteNeedsNone)
{
    abrirLote("NEW", false);
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("nao-existe"));
    form->LabelCaminho->setText(missing);

    // On the local route a missing folder is refused before any rows are requested.
    form->RadioButtonLocal->click();
    EXPECT_EQ(gerar(), QStringLiteral("WARNING:Caminho não encontrado."));
    EXPECT_EQ(backend.count("GET", "/layout-mapfre/new/41"), 0u);

    // Over SFTP the rows are read although the folder is missing; the closed port then fails the
    // upload, so no success is shown and the batch stays unmarked.
    form->RadioButtonFTP->click();
    const QString failure = gerar();
    // Over SFTP the rows are requested once even though the folder is missing.
    EXPECT_EQ(backend.count("GET", "/layout-mapfre/new/41"), 1u);
    EXPECT_TRUE(failure.startsWith(kJanelaNaoGerou)) << failure.toStdString();
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_EQ(marcacoes(), 0u);
    // Neither route creates the missing folder.
    EXPECT_FALSE(QFile::exists(missing));
}

// The insurer's server cuts the upload part-way (its disk full): the clerk is told the file was not
// generated, the batch stays unmarked, and "SAÍDA" keeps the file of that name that was there,
// whole and untouched, never the first part of the new one, and nothing else.
TEST_F(LayoutMapfreWindowTest, AnUploadBrokenOffPartWayLeavesTheInsurersFileAndTheBatchAsTheyWere)
{
    // A non-empty reason from missing() means the SFTP server cannot run here, so the test is
    // skipped.
    const QString missing = TSftpTestServer::missing();
    if (!missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    const QString name = QStringLiteral("MCAP_II_NEW_0012_101225_01.TXT");
    const QByteArray before("H0123 the file sent before\r\n");
    TSftpTestServer server;
    // The file is some hundred bytes: the server takes its first line only.
    server.cutWritesAt(64, TSftpTestServer::TCut::WriteFails);
    const QString failure = server.start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // The remote file is seeded before the run so the test can tell whether the failed upload
    // touched it.
    ASSERT_TRUE(server.writeRemote(name, before));
    QString rows = QString::fromUtf8(kJanelaNewRows);
    // The closed port and empty credentials are swapped for the test server's port, user and
    // EncodeText password.
    rows.replace(QStringLiteral(R"("portFtp":1,"loginFtp":"zunta","passwordFtp":"")"),
                 QStringLiteral(R"("portFtp":%1,"loginFtp":"%2","passwordFtp":"%3")")
                     .arg(server.Port())
                     .arg(QLatin1String(TSftpTestServer::kUser),
                          EncodeText(QLatin1String(TSftpTestServer::kPassword))));
    // This guards against the replace matching nothing, which would leave the rows pointing at
    // port 1.
    ASSERT_NE(rows, QString::fromUtf8(kJanelaNewRows));
    backend.on("GET", "/layout-mapfre/new/41", FakeReply::json(rows.toStdString()));
    abrirLote("NEW", false);
    form->RadioButtonFTP->click();

    const QString told = gerar();
    EXPECT_TRUE(told.startsWith(kJanelaNaoGerou)) << told.toStdString();
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_EQ(marcacoes(), 0u);
    EXPECT_EQ(server.readRemote(name), before);
    // Hidden files are listed too, so a leftover partial or temporary upload would show up beside
    // the name.
    EXPECT_EQ(QDir(server.Outbox()).entryList(QDir::Files | QDir::Hidden), QStringList { name });
}

// Nothing to send: locally no file, over SFTP no connection (its port is closed, which would
// say "Sem resposta do servidor."), and the batch stays unmarked either way.
TEST_F(LayoutMapfreWindowTest, ABatchWithoutRowsIsRefusedBeforeWritingUploadingOrMarking)
{
    // Replaces the PAG rows with an empty list.
    backend.on("GET", "/layout-mapfre/pag/41", FakeReply::json(R"({"listHelper":[]})"));
    abrirLote("PAG", false);
    form->LabelCaminho->setText(folder.path());
    // Both routes give the same two-line refusal.
    const QString refused
        = kJanelaNaoGerou + QStringLiteral("\r\nWARNING:Informações não localizadas.");
    form->RadioButtonLocal->click();
    EXPECT_EQ(gerar(), refused);
    form->RadioButtonFTP->click();
    EXPECT_EQ(gerar(), refused);
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(marcacoes(), 0u);
    // The batch record is never read when there are no rows.
    EXPECT_EQ(backend.count("GET", "/lote-envio-seguradora/41"), 0u);
}

TEST_F(LayoutMapfreWindowTest, AnEmptyPathOrAnInvalidCompetenceIsRefusedBeforeAnyJob)
{
    abrirLote("NEW", false);
    form->LabelCaminho->setText(QString());
    // An empty path gives the bare warning, with no detail line.
    EXPECT_EQ(gerar(), kJanelaNaoGerou);

    form->SetGerarExcel(true);
    form->LabelCaminho->setText(folder.path());
    // A month that does not exist, a year typed in part (the year 202) or left out (this year's).
    for (const QString &competencia :
         { QStringLiteral("13/2025"), QStringLiteral("05/202"), QStringLiteral("05") }) {
        form->EditCompetencia->setText(competencia);
        EXPECT_EQ(gerar(), QStringLiteral("WARNING:A informação competência é inválida."))
            << competencia.toStdString();
    }

    // No request path may start with /layout-mapfre: rfind with position 0 is a prefix test.
    for (const RecordedRequest &request : backend.requests())
        EXPECT_NE(request.path.rfind("/layout-mapfre", 0), 0u) << request.path;
    EXPECT_TRUE(arquivos().isEmpty());
}

TEST_F(LayoutMapfreWindowTest, WorkbookModeHostedAsksForTheReferenceDateOfTheCompetence)
{
    form->SetGerarExcel(true);
    EXPECT_EQ(form->LabelLote->text(), "LAYOUT EXPORTAÇÃO - EXCEL");
    // Workbook mode shows the local info panel and the competence field, and hides the FTP choice.
    EXPECT_TRUE(form->RectangleInfo->isVisibleTo(form.get()));
    EXPECT_FALSE(form->RadioButtonFTP->isVisibleTo(form.get()));
    EXPECT_TRUE(form->EditCompetencia->isVisibleTo(form.get()));
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(Date(), ano, mes, dia);
    // The competence defaults to last month. The first of this month minus one day is the last day
    // of last month, so in March 2025 it reads "02/2025".
    EXPECT_EQ(form->EditCompetencia->text(),
              FormatDateTime(QStringLiteral("mm/yyyy"), EncodeDate(ano, mes, 1) - 1.0));

    // Letters and other signs never reach the competence.
    form->EditCompetencia->setText(QString());
    // Letters and signs are dropped as they are typed, so "0a2/-2x025" becomes "02/2025".
    typeText(form->EditCompetencia, QStringLiteral("0a2/-2x025"));
    EXPECT_EQ(form->EditCompetencia->text(), "02/2025");

    // 19/03/2025 is the reference date that 02/2025 maps to, so the reply is only found if the
    // window derived it.
    backend.on(
        "GET",
        "/layout-mapfre/excel/19/03/2025",
        FakeReply::json(R"({"listHelper":[{"codigoContrato":9,"nomeCompletoSegurado":"ANA",)"
                        R"("dataNascimento":"1990-01-31T00:00:00.000Z","cpf":"52998224725",)"
                        R"("enderecoTitular":"RUA B","estadoCivil":"SOLTEIRA","sexo":"F"}]})"));
    form->LabelCaminho->setText(folder.path());

    // The window is hosted in a container. Execute runs its loop until CloseForm is called.
    auto container = TFormContainer::New();
    container->SetFormView(form.get(), false);
    TFormContainer *raw = container.get();
    // The zero-delay timer runs the generation once the container's loop is running. Using raw as
    // the context object drops the call if the container is destroyed first.
    QTimer::singleShot(0, raw, [&] {
        EXPECT_EQ(gerar(), kSuccess);
        raw->CloseForm();
    });
    container->Execute();

    EXPECT_EQ(backend.count("GET", "/layout-mapfre/excel/19/03/2025"), 1u);
    EXPECT_EQ(arquivos(), QStringList { QString::fromUtf8(TExcelLayoutMapFre::FileNameLayout) });
    // Workbook mode never marks a batch.
    EXPECT_EQ(marcacoes(), 0u);
}

TEST_F(LayoutMapfreWindowTest, ImportModeReadsTheChosenFileAndStoresItsNumbers)
{
    form->SetImportar(true);
    EXPECT_EQ(form->LabelButton->text(), "Importar");
    EXPECT_EQ(form->LabelCaptionCaminho->text(), "Arquivo para importar");
    EXPECT_EQ(form->LabelLote->text(),
              QStringLiteral("LAYOUT IMPORTAÇÃO DE NÚMEROS DE SORTE - TIT"));

    // Writes a file with two D lines between its first and last lines; the import below reports 2
    // numbers stored.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("MCAP_II_TIT_0012.TXT"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("H0123001220251210\r\n");
        file.write("D" + QByteArray(30, '0') + "00712345678\r\n");
        file.write("D" + QByteArray(30, '0') + "00887654321\r\n");
        file.write("T\r\n");
    }
    form->RadioButtonLocal->click();
    dialogs.chooseOpenFile(path);
    form->SpeedButtonDiretorio->click();
    // In import mode the path button opens a file-open dialog instead of a folder picker.
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs().front().Kind, "open");
    EXPECT_EQ(form->LabelCaminho->text(), path);

    // The draw numbers kept in memory; each one takes a while, so the import's count shows.
    FakeStore store;
    store.setOpenResources(true);
    store.install(backend);
    // Each store answer is delayed by 150 ms, so the "x de 2" progress text stays visible long
    // enough to be seen.
    backend.on("POST", "/numero-sorteio", [&store](const RecordedRequest &request) {
        FakeReply reply = *store.answer(request);
        reply.delay = std::chrono::milliseconds(150);
        return reply;
    });
    dialogs.clearMessages();
    form->RectangleGerar->click();
    EXPECT_TRUE(waitFor([this] {
        return form->LabelProgresso->isVisibleTo(form.get())
            && form->LabelProgresso->text().endsWith(QStringLiteral(" de 2"));
    }));
    waitIdle();
    EXPECT_TRUE(waitFor([this] { return !dialogs.messageTexts().isEmpty(); }));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("SUCCESSOperação realizada com sucesso.\r\nNúmeros de "
                                           "sorte gravados: 2; já gravados antes, não enviados "
                                           "de novo: 0.") });
    // The progress label hides again once the import ends.
    EXPECT_FALSE(form->LabelProgresso->isVisibleTo(form.get()));
    EXPECT_EQ(store.rows(QStringLiteral("/numero-sorteio")).size(), 2);
}

} // namespace
