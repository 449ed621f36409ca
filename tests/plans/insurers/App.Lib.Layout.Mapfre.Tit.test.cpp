#include "App.Lib.Layout.Mapfre.Tit.h"

#include "App.Base.Service.h"
#include "Common.Lib.Crypt.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Entity.h"
#include "Windows1252.h"

#include "support/FailureOf.h"
#include "support/FakeConnection.h"
#include "support/SftpTestServer.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Stand-ins of the send-batch units' draw-number classes, registered only while a test runs.
namespace titteste {
class TNumeroSorteioEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TNumeroSorteioEntity)
    std::int64_t IdRequisicaoNumeroSorteio = 0;
    QString Numero;
    int LoteDistribuicao = 0;
    QString FileName;
};
BOOST_DESCRIBE_STRUCT(TNumeroSorteioEntity,
                      (TBaseEntity),
                      (IdRequisicaoNumeroSorteio, Numero, LoteDistribuicao, FileName))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TNumeroSorteioEntity)

class TNumeroSorteioService final : public TBaseService
{
public:
    TNumeroSorteioService()
        : TBaseService(QStringLiteral("TNumeroSorteioService"))
    { }
};
} // namespace titteste

namespace {

const QString kHeader = QStringLiteral("H0123001220251210");
// Positions 32-34 the distribution batch, 35-42 the draw number.
const QString kDetail1 = QStringLiteral("D") + QString(30, u'0') + QStringLiteral("00712345678");
const QString kDetail2 = QStringLiteral("D") + QString(30, u'0') + QStringLiteral("00887654321");

class TitLayoutMapfreTest : public ::testing::Test
{
protected:
    QString writeFile(const QString &AName, const QByteArray &ABytes)
    {
        const QString path = dir.filePath(AName);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(ABytes);
        return path;
    }

    QTemporaryDir dir;
    FakeBackend backend;
    FakeConnection connection { backend };
    TClassRegistration entity { titteste::TNumeroSorteioEntity::StaticClassInfo() };
    TClassRegistration service { QStringLiteral("TNumeroSorteioService"),
                                 TServiceFactory([]() -> std::unique_ptr<TBaseService> {
                                     return std::make_unique<titteste::TNumeroSorteioService>();
                                 }) };
};

TEST_F(TitLayoutMapfreTest, DetailLinesGiveBatchAndNumberEvenWhenShort)
{
    const auto numeros = TTitLayoutMapfre::readNumeros(
        { kHeader,
          kDetail1,
          QStringLiteral("D") + QString(30, u'0') + QStringLiteral("0071234"),
          QStringLiteral("D123"),
          QStringLiteral("d") + kDetail2.mid(1),
          QStringLiteral("T") },
        QStringLiteral("/tmp/in/MCAP_II_TIT_0012.TXT"));
    ASSERT_EQ(numeros.size(), 3u);
    EXPECT_EQ(numeros[0].LoteDistribuicao, 7);
    EXPECT_EQ(numeros[0].Numero, QStringLiteral("12345678"));
    EXPECT_EQ(numeros[0].FileName, QStringLiteral("MCAP_II_TIT_0012.TXT"));
    EXPECT_EQ(numeros[1].LoteDistribuicao, 7);
    EXPECT_EQ(numeros[1].Numero, QStringLiteral("1234"));
    EXPECT_EQ(numeros[2].LoteDistribuicao, 0);
    EXPECT_EQ(numeros[2].Numero, QString());
}

TEST_F(TitLayoutMapfreTest, ImportsALocalFileAndStoresEveryNumber)
{
    // Windows-1252 without a mark; a lower-case marker passes and names the records whole.
    const QByteArray bytes
        = (kHeader + "\r\n" + kDetail1 + "\r\n" + kDetail2 + QStringLiteral("\r\nTÉ\r\n\r\n"))
              .toLatin1();
    const QString path = writeFile(QStringLiteral("mcap_ii_tit_1.txt"), bytes);
    backend.on("POST", "/numero-sorteio", FakeReply::json("{}"));

    auto tit = TTitLayoutMapfre::New();
    tit->SetFileName(path).Execute();
    EXPECT_TRUE(tit->IsSuccess());
    const auto posts = backend.requests("POST", "/numero-sorteio");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_NE(posts[0].body.find("\"numero\":\"12345678\""), std::string::npos) << posts[0].body;
    EXPECT_NE(posts[1].body.find("\"loteDistribuicao\":8"), std::string::npos) << posts[1].body;
    // The marker only in lower case: the whole path names the record.
    EXPECT_NE(posts[1].body.find(dir.path().section(u'/', -1).toStdString()), std::string::npos)
        << posts[1].body;
}

TEST_F(TitLayoutMapfreTest, RefusesMissingBadlyNamedAndEmptyFilesStoringNothing)
{
    const QString prefix = QStringLiteral("WARNING:Não foi possível importar o arquivo.\r\n");
    const QString retorno = writeFile(QStringLiteral("retorno.txt"),
                                      (kHeader + "\r\n" + kDetail1 + "\r\nT\r\n").toLatin1());
    const QString duasLinhas = writeFile(QStringLiteral("MCAP_II_TIT_2.TXT"),
                                         "\xEF\xBB\xBF" + (kHeader + "\r\nT").toUtf8());
    const struct
    {
        QString path;
        QString message;
    } cases[] = {
        { dir.filePath(QStringLiteral("MCAP_II_TIT_X.TXT")),
          QStringLiteral("WARNING:O arquivo não foi localizado.") },
        { retorno, QStringLiteral("WARNING:O arquivo não não possui um nome válido.") },
        { duasLinhas,
          QStringLiteral("WARNING:O arquivo não possui números de sorte para importar.") },
    };
    for (const auto &row : cases) {
        auto tit = TTitLayoutMapfre::New();
        EXPECT_EQ(FailureOf([&] { tit->SetFileName(row.path).Execute(); }), prefix + row.message)
            << row.path.toStdString();
        EXPECT_FALSE(tit->IsSuccess());
    }
    EXPECT_TRUE(backend.requests("POST", "/numero-sorteio").empty());
}

TEST_F(TitLayoutMapfreTest, ARefusedNumberFailsTheImport)
{
    const QString path
        = writeFile(QStringLiteral("MCAP_II_TIT_3.TXT"),
                    (kHeader + "\r\n" + kDetail1 + "\r\n" + kDetail2 + "\r\nT").toLatin1());
    backend.on("POST", "/numero-sorteio", FakeReply::text("ERROR:Número já cadastrado.", 422));
    auto tit = TTitLayoutMapfre::New();
    const QString failure = FailureOf([&] { tit->SetFileName(path).Execute(); });
    EXPECT_TRUE(failure.startsWith(QStringLiteral("WARNING:Não foi possível importar o arquivo.")))
        << failure.toStdString();
    EXPECT_FALSE(tit->IsSuccess());
}

// The return file fetched from the insurer's outbox over SFTP, on a real server of its own.
class TitLayoutMapfreSftpTest : public TitLayoutMapfreTest
{
protected:
    void SetUp() override
    {
        StartSftpTestServer(server);
        if (IsSkipped() || HasFatalFailure())
            return;
        // Insurer 1 holds the access; its password in the credential encoding.
        backend.on("GET",
                   "/seguradora/1",
                   FakeReply::json(QStringLiteral(R"({"id":1,"hostFtp":"127.0.0.1","portFtp":%1,)"
                                                  R"("loginFtp":"%2","passwordFtp":"%3"})")
                                       .arg(server.Port())
                                       .arg(QLatin1String(TSftpTestServer::kUser),
                                            EncodeText(QLatin1String(TSftpTestServer::kPassword)))
                                       .toStdString()));
        ASSERT_TRUE(server.writeRemote(
            kName, (kHeader + "\r\n" + kDetail1 + "\r\n" + kDetail2 + "\r\nT").toLatin1()));
    }

    bool remoteExists() const { return QFileInfo::exists(server.Outbox() + u'/' + kName); }

    QString import(std::unique_ptr<TTitLayoutMapfre> &ATit)
    {
        ATit = TTitLayoutMapfre::New();
        ATit->KnownHostsFile = server.KnownHostsFile();
        return FailureOf([&] { ATit->SetIsBaixarFTP(true).Execute(); });
    }

    const QString kName = QStringLiteral("MCAP_II_TIT_0012_101225.TXT");
    TSftpTestServer server;
};

TEST_F(TitLayoutMapfreSftpTest, StoresEveryNumberThenRemovesTheInsurersFile)
{
    backend.on("POST", "/numero-sorteio", FakeReply::json("{}"));
    std::unique_ptr<TTitLayoutMapfre> tit;
    EXPECT_EQ(import(tit), QString());
    EXPECT_TRUE(tit->IsSuccess());
    EXPECT_EQ(backend.requests("GET", "/seguradora/1").size(), 1u);
    const auto posts = backend.requests("POST", "/numero-sorteio");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_NE(posts[0].body.find("\"numero\":\"12345678\""), std::string::npos) << posts[0].body;
    EXPECT_NE(posts[1].body.find("\"fileName\":\"" + kName.toStdString() + "\""), std::string::npos)
        << posts[1].body;
    EXPECT_FALSE(remoteExists());
}

TEST_F(TitLayoutMapfreSftpTest, ARefusedNumberKeepsTheInsurersFileForAnotherTry)
{
    backend.on("POST", "/numero-sorteio", FakeReply::text("ERROR:Número já cadastrado.", 422));
    std::unique_ptr<TTitLayoutMapfre> tit;
    const QString failure = import(tit);
    EXPECT_TRUE(failure.startsWith(QStringLiteral("WARNING:Não foi possível importar o arquivo.")))
        << failure.toStdString();
    EXPECT_FALSE(tit->IsSuccess());
    EXPECT_TRUE(remoteExists());
}

} // namespace
