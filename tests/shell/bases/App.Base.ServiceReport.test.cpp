/*
 * Tests TBaseServiceReport through a fake backend and connection. A derived service downloads a
 * named report from the report API, sending an optional filter as a JSON body, and saves the bytes
 * as a file in the connection folder's temp directory. Before each test the fixture makes that
 * directory and logs in as user 7, and the file names carry that user id. The tests cover the
 * request's headers and timeout, file naming, cleanup of earlier files, refusals, write failures,
 * streaming and a server that cannot be reached.
 */
#include "App.Base.ServiceReport.h"

#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.FilterClass.h"
#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

// Filter with one own field. The download test expects the field in the JSON body under the key
// "idPessoa".
class TRelatorioTesteFilterClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TRelatorioTesteFilterClass)
    QString IdPessoa;
};
BOOST_DESCRIBE_STRUCT(TRelatorioTesteFilterClass, (TBaseFilterClass), (IdPessoa))
ZUNTA_DEFINE_CLASS(TRelatorioTesteFilterClass)

namespace {

// A report service of the kind the business subsystems derive.
class TReportService final : public TBaseServiceReport
{
public:
    // The default class name maps to the resource "/pessoa" and the file prefix "Pessoa", which
    // most tests expect.
    explicit TReportService(const QString &AClassName = QStringLiteral("TPessoaServiceReport"))
        : TBaseServiceReport(AClassName)
    { }
};

// Returns an empty array when the file cannot be opened, so a deleted file compares as empty
// instead of stopping the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ServiceReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Downloads are written under temp; the folder tests remove it again on purpose.
        ASSERT_TRUE(QDir(fake.folder()).mkpath(QStringLiteral("temp")));
        login(7);
    }
    // The /acesso reply must be registered before Logar, since the id it returns ends up in file
    // names: id 12 gives Cobranca_12.txt.
    void login(std::int64_t AId)
    {
        backend.on("GET", "/acesso", FakeReply::json("{\"id\":" + std::to_string(AId) + "}"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
    }
    QString tempFile(const QString &AName) const
    {
        return fake.folder() + QStringLiteral("/temp/") + AName;
    }

    // Declared before fake because fake is built from it, and members are initialised in
    // declaration order.
    FakeBackend backend;
    // Report requests are expected under "/report-api", which matches the last argument.
    FakeConnection fake { backend, "/", "/", "/report-api" };
};

TEST_F(ServiceReportTest, DownloadsTheReportWithTheFilterAndSavesItsBytesInTemp)
{
    // The explicit length of 20 keeps the bytes after the embedded NUL; building from the pointer
    // alone would stop at it.
    const std::string pdf("%PDF-1.4\0\x01\xff binário", 20);
    FakeReply reply = FakeReply::text(pdf);
    reply.contentType = "application/pdf";
    // The reply is gzipped, yet the saved file must equal the plain bytes.
    reply.gzip = true;
    backend.on("GET", "/report-api/dependente-contrato/relatorio-dependentes", reply);
    TRelatorioTesteFilterClass filter;
    // The '#' must arrive inside the JSON body, since the query is checked to be empty.
    filter.IdPessoa = QStringLiteral("42#42");

    TReportService service(QStringLiteral("TDependenteContratoServiceReport"));
    EXPECT_EQ(service.BaseResourceName(), QStringLiteral("/dependente-contrato"));
    EXPECT_TRUE(service.FilePath().isEmpty());
    // This value does not last: the download applies DefaultTimeOut and leaves TimeOut at 500000.
    service.SetTimeOut(1000);
    // ChangeReport returns the service itself.
    EXPECT_EQ(&service.ChangeReport(QStringLiteral("relatorio-dependentes"), &filter), &service);

    const RecordedRequest get
        = *backend.last("GET", "/report-api/dependente-contrato/relatorio-dependentes");
    EXPECT_NE(get.body.find(R"("idPessoa":"42#42")"), std::string::npos) << get.body;
    EXPECT_EQ(get.header("Content-Type"), "application/json");
    // rfind at position 0 returns 0 only when the header starts with "Bearer ".
    EXPECT_EQ(get.header("Authorization").value_or("").rfind("Bearer ", 0), 0u);
    EXPECT_EQ(get.header("Accept"), "application/json;charset=UTF-8");
    EXPECT_EQ(get.header("Accept-Encoding"), "gzip");
    EXPECT_TRUE(get.query.empty());
    EXPECT_EQ(service.Request().AppliedTimeout(), TBaseServiceReport::DefaultTimeOut)
        << "every download waits 500000 ms, whatever was set before";
    EXPECT_EQ(service.TimeOut(), 500000);

    // The class name minus its leading T and its ServiceReport suffix, then the user id, then the
    // extension.
    EXPECT_EQ(service.FilePath(), tempFile(QStringLiteral("DependenteContrato_7.pdf")));
    EXPECT_EQ(readFile(service.FilePath()), QByteArray::fromStdString(pdf));
}

TEST_F(ServiceReportTest, WithoutFilterNoBodyIsSent)
{
    backend.on("GET", "/report-api/pessoa/aniversariantes", FakeReply::text("texto"));
    TReportService service;
    // With a null filter the request goes out with an empty body.
    service.ChangeReport(QStringLiteral("aniversariantes"), nullptr);
    EXPECT_EQ(backend.last("GET", "/report-api/pessoa/aniversariantes")->body, "");
    EXPECT_EQ(readFile(service.FilePath()), QByteArray("texto"));
}

struct FileNameCase
{
    const char *name;
    const char *className;
    bool printTxt;
    bool printHtml;
    std::int64_t user;
    const char *resource;
    const char *fileName;
};

// Lets gtest print each row by its name.
void PrintTo(const FileNameCase &row, std::ostream *os)
{
    *os << row.name;
}

class ServiceReportFileNameTest : public ServiceReportTest,
                                  public ::testing::WithParamInterface<FileNameCase>
{
};

TEST_P(ServiceReportFileNameTest, NamesTheFileAfterTheClassTheUserAndTheKind)
{
    const FileNameCase &row = GetParam();
    login(row.user);
    // The fallback answers any path, so the test learns which path was requested from the recorded
    // requests.
    backend.setFallback([](const RecordedRequest &) { return FakeReply::text("corpo"); });
    TReportService service(QString::fromUtf8(row.className));
    service.PrintTXT = row.printTxt;
    service.PrintHTML = row.printHtml;
    EXPECT_EQ(service.BaseResourceName(), QString::fromUtf8(row.resource));
    service.ChangeReport(QStringLiteral("qualquer"), nullptr);
    EXPECT_EQ(backend.requests().back().path,
              "/report-api" + std::string(row.resource) + "/qualquer");
    EXPECT_EQ(service.FilePath(), tempFile(QString::fromUtf8(row.fileName)));
    EXPECT_TRUE(QFileInfo::exists(service.FilePath()));
}

// With both flags set, TXT wins. 5000000000 does not fit in 32 bits. Only the final ServiceReport
// suffix is removed, and the remaining words become hyphenated lowercase in the resource.
const FileNameCase fileNameCases[] = {
    { "Pdf", "TPessoaServiceReport", false, false, 7, "/pessoa", "Pessoa_7.pdf" },
    { "Html", "TTituloServiceReport", false, true, 7, "/titulo", "Titulo_7.html" },
    { "Txt", "TCobrancaServiceReport", true, false, 12, "/cobranca", "Cobranca_12.txt" },
    { "TxtWinsOverHtml", "TCobrancaServiceReport", true, true, 7, "/cobranca", "Cobranca_7.txt" },
    { "BigUserId",
      "TPessoaServiceReport",
      false,
      false,
      5000000000,
      "/pessoa",
      "Pessoa_5000000000.pdf" },
    { "SecondServiceReportKept",
      "TOrdemServiceReportServiceReport",
      false,
      false,
      7,
      "/ordem-service-report",
      "OrdemServiceReport_7.pdf" },
};

// Test names come from each row's name field.
INSTANTIATE_TEST_SUITE_P(Names,
                         ServiceReportFileNameTest,
                         ::testing::ValuesIn(fileNameCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ServiceReportTest, KeepsOneFileDeletingThePreviousAndTheLastWhenFreed)
{
    backend.on("GET", "/report-api/pessoa/ficha", FakeReply::text("primeiro"));
    backend.on("GET", "/report-api/pessoa/etiqueta", FakeReply::text("segundo"));
    QString last;
    {
        TReportService service;
        service.ChangeReport(QStringLiteral("ficha"), nullptr);
        const QString first = service.FilePath();
        ASSERT_TRUE(QFileInfo::exists(first));

        // Switching to TXT changes the extension, so the second file has a different path and the
        // first one's absence shows it was deleted, not overwritten.
        service.PrintTXT = true;
        service.ChangeReport(QStringLiteral("etiqueta"), nullptr);
        last = service.FilePath();
        EXPECT_FALSE(QFileInfo::exists(first)) << "the previous download is deleted";
        EXPECT_EQ(readFile(last), QByteArray("segundo"));
    }
    EXPECT_FALSE(QFileInfo::exists(last)) << "freeing the service removes its last file";
}

TEST_F(ServiceReportTest, RefusedDownloadRaisesTheReplyAndLeavesNoFile)
{
    backend.on("GET", "/report-api/pessoa/ficha", FakeReply::text("primeiro"));
    TReportService service;
    service.ChangeReport(QStringLiteral("ficha"), nullptr);
    ASSERT_TRUE(QFileInfo::exists(service.FilePath()));

    // The reply's message as the services give it: a plain text as it stands, the message of a
    // JSON error, never a body a person cannot read.
    const std::pair<FakeReply, QString> refusals[] = {
        { FakeReply::text("WARNING:Nenhum registro encontrado para o filtro.", 404),
          QStringLiteral("WARNING:Nenhum registro encontrado para o filtro.") },
        { FakeReply::json(R"({"message":"ERROR:Recurso não encontrado: GET /pessoa/ficha"})", 404),
          QStringLiteral("ERROR:Recurso não encontrado: GET /pessoa/ficha") },
        { FakeReply::json(R"({"total":0})", 500),
          QStringLiteral("ERROR:Resposta inválida do servidor (status 500).") },
    };
    // Each round first restores a successful download so that a file exists. A refusal must then
    // delete it while FilePath keeps the same name. The JSON case without a message falls back to
    // a generic text with the status.
    for (const auto &[reply, message] : refusals) {
        backend.on("GET", "/report-api/pessoa/ficha", FakeReply::text("primeiro"));
        service.ChangeReport(QStringLiteral("ficha"), nullptr);
        ASSERT_TRUE(QFileInfo::exists(service.FilePath()));
        backend.on("GET", "/report-api/pessoa/ficha", reply);
        try {
            service.ChangeReport(QStringLiteral("ficha"), nullptr);
            ADD_FAILURE() << "no failure";
        } catch (const Exception &failure) {
            EXPECT_EQ(failure.Message(), message);
        }
        EXPECT_EQ(service.FilePath(), tempFile(QStringLiteral("Pessoa_7.pdf")));
        EXPECT_FALSE(QFileInfo::exists(service.FilePath()));
    }
}

TEST_F(ServiceReportTest, UnwritableFileRaisesTheFileError)
{
    backend.on("GET", "/report-api/pessoa/ficha", FakeReply::text("conteúdo"));
    // "temp" is a file: the folder cannot be made.
    ASSERT_TRUE(QDir(fake.folder() + QStringLiteral("/temp")).removeRecursively());
    QFile blocker(fake.folder() + QStringLiteral("/temp"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TReportService service;
    try {
        service.ChangeReport(QStringLiteral("ficha"), nullptr);
        FAIL() << "no failure";
    } catch (const Exception &failure) {
        EXPECT_TRUE(
            failure.Message().startsWith(QStringLiteral("ERROR:Não foi possível criar o arquivo \"")
                                         + tempFile(QStringLiteral("Pessoa_7.pdf"))))
            << failure.Message().toStdString();
    }
}

TEST_F(ServiceReportTest, StreamsALargeReportToItsFileTellingTheBytesReceived)
{
    // 3 MiB plus 17 bytes, with a letter every 4096 bytes that changes along the body, so pieces
    // written out of order would not match.
    std::string report(3 * 1024 * 1024 + 17, 'x');
    for (size_t i = 0; i < report.size(); i += 4096)
        report[i] = char('a' + (i / 4096) % 26);
    backend.on("GET", "/report-api/pessoa/ficha", FakeReply::text(report));
    TReportService service;
    std::vector<qint64> received;
    // Records the running byte count. The counts must rise and end at the full size.
    service.ProgressReceived = [&received](qint64 AReceived) { received.push_back(AReceived); };
    service.ChangeReport(QStringLiteral("ficha"), nullptr);

    EXPECT_EQ(readFile(service.FilePath()), QByteArray::fromStdString(report));
    ASSERT_GT(received.size(), 1u) << "the body arrives in pieces";
    EXPECT_TRUE(std::is_sorted(received.begin(), received.end()));
    EXPECT_EQ(received.back(), qint64(report.size()));
    // An empty RawBytes shows the body was streamed to the file rather than kept in memory.
    EXPECT_TRUE(service.Response()->RawBytes.isEmpty()) << "the report is not kept in memory";
}

TEST_F(ServiceReportTest, MakesTheTempFolderWhenItIsMissing)
{
    backend.on("GET", "/report-api/pessoa/ficha", FakeReply::text("conteúdo"));
    // The download must create the folder again on its own.
    ASSERT_TRUE(QDir(fake.folder() + QStringLiteral("/temp")).removeRecursively());
    TReportService service;
    service.ChangeReport(QStringLiteral("ficha"), nullptr);
    EXPECT_EQ(readFile(service.FilePath()), QByteArray("conteúdo"));
}

TEST(ServiceReportTransportTest, UnreachableReportServerRaisesTheClientError)
{
    // Holding the backend in a unique_ptr lets it be destroyed after the login, leaving the report
    // request with no server to answer it.
    auto backend = std::make_unique<FakeBackend>();
    FakeConnection fake(*backend);
    backend->on("GET", "/acesso", FakeReply::json(R"({"id":7})"));
    fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
    backend.reset();
    TReportService service;
    EXPECT_THROW(service.ChangeReport(QStringLiteral("ficha"), nullptr), ENetHTTPClientException);
}

} // namespace
