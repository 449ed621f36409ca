/*
 * Tests the SFTP transfer to the insurer's outbox against a local test server that is started
 * before each test: uploading generated lines, downloading the outbox's single file, and the ways
 * a connection is refused. Each test builds a new transfer through transfer(), which points its
 * host-key file at the server's, and then drives Execute with the server's port and user.
 * FailureOf turns a raised failure into its text, so an empty text means the transfer finished.
 * Host keys are learned on the first connection and checked on later ones. Three of the refusal
 * tests also check that no file reached the outbox.
 */
#include "App.Lib.MapfreCapFTP.h"

#include "App.Lib.Layout.Mapfre.h"
#include "AppPaths.h"
#include "Common.Lib.Crypt.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/SftpTestServer.h"
#include "support/FailureOf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class MapfreCapFTPTest : public ::testing::Test
{
protected:
    // Each test gets the server this call starts before it runs, so outbox contents and host keys
    // are set up per test.
    void SetUp() override { StartSftpTestServer(server); }

    // A transfer into the test server, its host keys kept beside the server's configuration.
    std::unique_ptr<TMapfreCapFTP> transfer() const
    {
        auto result = TMapfreCapFTP::New();
        result->KnownHostsFile = server.KnownHostsFile();
        return result;
    }

    // An empty APassword falls back to the server's own password, so a test passes a value only
    // when it tries a wrong one. The host is the loopback address in every call made through here.
    void execute(TMapfreCapFTP &ATransfer, const QString &APassword = QString())
    {
        ATransfer.Execute(QStringLiteral("127.0.0.1"),
                          server.Port(),
                          QLatin1String(TSftpTestServer::kUser),
                          APassword.isEmpty() ? QLatin1String(TSftpTestServer::kPassword)
                                              : APassword);
    }

    TSftpTestServer server;
};

TEST_F(MapfreCapFTPTest, TheGeneratedFileReplacesOneOfTheSameNameInTheOutbox)
{
    // A 4096-byte file with the same name is placed first, so the comparison below passes only if
    // the upload replaced it rather than keeping or extending it.
    const QString name = QStringLiteral("MCAP_II_NEW_0012_101225_01.TXT");
    ASSERT_TRUE(server.writeRemote(name, QByteArray(4096, 'x')));
    FakeBackend backend;
    FakeConnection connection { backend };
    // The batch's rows carry the insurer's access, the password in the credential encoding; the
    // first row's access is the one used.
    const QString rows
        = QStringLiteral(
              R"({"listHelper":[{"codigoCliente":123,"codigoPlano":12,)"
              R"("dataGeracao":"2025-12-10T00:00:00.000Z","ano":2025,"sequencial":7,)"
              R"("loteEnvioCliente":1,"quantidadeNumeroSorte":500,"reservadoUsoCliente":"XYZ",)"
              R"("ordemDia":0,"hostFtp":"127.0.0.1","portFtp":%1,"loginFtp":"%2",)"
              R"("passwordFtp":"%3"},)"
              R"({"codigoCliente":999,"codigoPlano":77,"dataGeracao":"2030-01-01T00:00:00.000Z",)"
              R"("ano":2030,"sequencial":9,"loteEnvioCliente":2,"quantidadeNumeroSorte":1500,)"
              R"("reservadoUsoCliente":"","ordemDia":5,"hostFtp":"outro","portFtp":2222,)"
              R"("loginFtp":"outro","passwordFtp":"xyz"}]})")
              .arg(server.Port())
              .arg(QLatin1String(TSftpTestServer::kUser),
                   EncodeText(QLatin1String(TSftpTestServer::kPassword)));
    // Only this route is answered. The second row's host, port and login point somewhere else, so
    // an upload that reaches this server shows that the first row's access was used.
    backend.on("GET", "/layout-mapfre/new/41", FakeReply::json(rows.toStdString()));

    auto layout = TNewLayoutMapfre::New();
    // Batch 41 with FTP sending switched on generates the file and sends it through a transfer of
    // its own, not through transfer(). That is why the key is checked below in the file beside the
    // executable and not in server.KnownHostsFile().
    layout->SetIdLote(41).SetIsEnviarFTP(true).Execute();
    EXPECT_TRUE(layout->IsSuccess());

    // The expected bytes are kept in the source tree under tests/plans, in a file with the same
    // name as the upload, and are compared byte for byte with what the server holds.
    QFile fixture(QStringLiteral(ZUNTA_SOURCE_DIR "/tests/plans/") + name);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    EXPECT_EQ(server.readRemote(name), fixture.readAll());
    // The server's key is trusted from now on, beside "zunta_conf.ini".
    QFile known(ExecutableFolder() + QStringLiteral("zunta_known_hosts"));
    ASSERT_TRUE(known.open(QIODevice::ReadOnly));
    EXPECT_TRUE(known.readAll().contains(server.Fingerprint().toUtf8()));
}

TEST_F(MapfreCapFTPTest, UploadWritesTheLinesInWindows1252WithCrLf)
{
    // readRemote addresses the file by name alone, while GetPathFileName gives the outbox folder
    // with its accented name. Every line, the last one included, ends in CR LF, and Ã is written
    // as its single Windows-1252 byte rather than as two UTF-8 bytes.
    const QStringList lines { QStringLiteral("H0001"), QStringLiteral("JOÃO") };
    auto upload = transfer();
    upload->SetUploadFile(lines, QStringLiteral("ARQ.TXT"));
    execute(*upload);
    EXPECT_EQ(upload->GetPathFileName(), QStringLiteral("/SAÍDA/ARQ.TXT"));
    EXPECT_EQ(server.readRemote(QStringLiteral("ARQ.TXT")), QByteArray("H0001\r\nJO\xC3O\r\n"));
}

TEST_F(MapfreCapFTPTest, DownloadTakesTheSingleFileOfTheOutboxOnly)
{
    // The lines handed to the download start with this one entry, so a failing case can show that
    // the list was left untouched.
    const QString prefilled = QStringLiteral("antes");
    // An empty failure means the download must succeed and leave lines equal to the expected list.
    // Otherwise FailureOf must return exactly that text and lines must still hold only the
    // prefilled entry. In the first case the file ends without a final line break and still yields
    // "T". The second case drops the UTF-8 mark and splits on LF alone. The third case shows that
    // a hidden .part file is not counted as a second file.
    struct Case
    {
        const char *name;
        QList<QPair<QString, QByteArray>> files;
        QString failure;
        QStringList lines;
    } const cases[] = {
        { "one file in Windows-1252",
          { { QStringLiteral("MCAP_II_TIT_0012.TXT"), QByteArray("H1\r\nS\xC3O\r\nT") } },
          QString(),
          { QStringLiteral("H1"), QStringLiteral("SÃO"), QStringLiteral("T") } },
        { "one file with a UTF-8 mark",
          { { QStringLiteral("TIT.TXT"), QByteArray("\xEF\xBB\xBFS\xC3\x83O\n") } },
          QString(),
          { QStringLiteral("SÃO") } },
        { "one file beside the part of a shipment broken off",
          { { QStringLiteral("TIT.TXT"), QByteArray("S") },
            { QStringLiteral(".MCAP_NEW_0012.TXT.k3x9q.part"), QByteArray("H1\r\nD") } },
          QString(),
          { QStringLiteral("S") } },
        { "two files",
          { { QStringLiteral("A.TXT"), QByteArray("a") },
            { QStringLiteral("B.TXT"), QByteArray("b") } },
          QStringLiteral("WARNING:Só pode existir um arquivos para integração.\r\n"
                         "Solicite a remoção os antigos."),
          { prefilled } },
        { "none",
          {},
          QStringLiteral("WARNING:Nenhum arquivo encontrato para integrar."),
          { prefilled } },
    };
    for (const Case &row : cases) {
        // Hidden files are removed too, so the third case's .part file does not carry over into
        // the cases after it.
        for (const QString &old : QDir(server.Outbox()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(server.Outbox() + u'/' + old);
        for (const auto &file : row.files)
            ASSERT_TRUE(server.writeRemote(file.first, file.second)) << row.name;
        // A sub-folder is not a file to integrate.
        QDir(server.Outbox()).mkdir(QStringLiteral("antigos"));

        QStringList lines { prefilled };
        auto download = transfer();
        download->SetDownloadFile(lines);
        // Each case gets a fresh transfer, so the file name and lines from an earlier case cannot
        // leak into the next one.
        EXPECT_EQ(FailureOf([&] { execute(*download); }), row.failure) << row.name;
        EXPECT_EQ(lines, row.lines) << row.name;
        if (row.failure.isEmpty()) {
            EXPECT_EQ(download->GetFileName(), row.files.constFirst().first) << row.name;
            // RemoveFile returns the transfer, so Disconnect can be chained onto it. The file
            // removed is the one just read, and it must be gone from the outbox afterwards.
            download->RemoveFile().Disconnect();
            EXPECT_FALSE(QFile::exists(server.Outbox() + u'/' + row.files.constFirst().first))
                << row.name;
        }
    }
}

TEST_F(MapfreCapFTPTest, AWrongPasswordOrAClosedPortStopsTheTransfer)
{
    const QStringList lines { QStringLiteral("H") };
    auto wrong = transfer();
    wrong->SetUploadFile(lines, QStringLiteral("ARQ.TXT"));
    // The refusal is matched only by the phrase it contains. The outbox is then checked to hold no
    // file, since the upload must not happen after a failed login.
    const QString refused = FailureOf([&] { execute(*wrong, QStringLiteral("errada")); });
    EXPECT_TRUE(refused.contains(QStringLiteral("Authentication failed"))) << refused.toStdString();
    EXPECT_TRUE(QDir(server.Outbox()).entryList(QDir::Files).isEmpty());

    auto closed = transfer();
    closed->SetUploadFile(lines, QStringLiteral("ARQ.TXT"));
    EXPECT_EQ(FailureOf([&] {
                  // Connecting to closedPort gets no answer, and the transfer stops with its own
                  // fixed message rather than one passed through from the connection.
                  closed->Execute(QStringLiteral("127.0.0.1"),
                                  TSftpTestServer::closedPort(),
                                  QLatin1String(TSftpTestServer::kUser),
                                  QLatin1String(TSftpTestServer::kPassword));
              }),
              QStringLiteral("ERROR:Sem resposta do servidor."));
}

TEST_F(MapfreCapFTPTest, AChangedHostKeyIsRefusedBeforeAnythingMoves)
{
    {
        QFile known(server.KnownHostsFile());
        ASSERT_TRUE(known.open(QIODevice::WriteOnly));
        // The known-hosts entry is written before any connection, in the "[host]:port
        // SHA256:digest" form keyed to the server's address and port. Its digest is one letter
        // repeated, so it cannot match the key the server presents.
        known.write(QStringLiteral("[127.0.0.1]:%1 SHA256:%2\n")
                        .arg(server.Port())
                        .arg(QString(43, u'B'))
                        .toUtf8());
    }
    const QStringList lines { QStringLiteral("H") };
    auto upload = transfer();
    upload->SetUploadFile(lines, QStringLiteral("ARQ.TXT"));
    // The mismatch stops the transfer before the upload, so the outbox stays empty.
    const QString refused = FailureOf([&] { execute(*upload); });
    EXPECT_TRUE(refused.startsWith(QStringLiteral("ERROR:A identificação do servidor SFTP")))
        << refused.toStdString();
    EXPECT_TRUE(QDir(server.Outbox()).entryList(QDir::Files).isEmpty());
}

// The first connection keeps the server's key; where it cannot (the file's folder is a file,
// which stops root as well), the connection is refused in the system's words, naming the file.
TEST_F(MapfreCapFTPTest, AHostKeyFileThatCannotBeWrittenStopsTheFirstConnectionNamingIt)
{
    QTemporaryDir dir;
    {
        QFile notAFolder(dir.filePath(QStringLiteral("pasta")));
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    }
    // The folder part of this path is the regular file just created, so neither the host-key file
    // nor its folder can be created at this path.
    const QString knownHosts = dir.filePath(QStringLiteral("pasta/zunta_known_hosts"));
    const QStringList lines { QStringLiteral("H") };
    auto upload = transfer();
    upload->KnownHostsFile = knownHosts;
    upload->SetUploadFile(lines, QStringLiteral("ARQ.TXT"));
    const QString refused = FailureOf([&] { execute(*upload); });
    EXPECT_EQ(refused,
              QStringLiteral("ERROR:Não foi possível gravar a identificação do servidor SFTP "
                             "[127.0.0.1]:%1 no arquivo %2; a conexão foi recusada e a senha não "
                             "foi enviada.\r\nVerifique se o arquivo e a sua pasta permitem "
                             "gravação.")
                  .arg(server.Port())
                  .arg(knownHosts));
    EXPECT_TRUE(QDir(server.Outbox()).entryList(QDir::Files).isEmpty());
}

} // namespace
