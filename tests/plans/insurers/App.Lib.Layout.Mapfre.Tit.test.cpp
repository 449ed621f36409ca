/*
 * Tests the reading and the import of the insurer's TIT return files, whose detail lines carry a
 * distribution batch and an eight-digit draw number. Helpers build files from a fixed header,
 * detail lines and a "T" trailer. The reading tests pass single lines through MapfreFileLines and
 * LerArquivoTit and check the number, the batch, the file name and the ignored line numbers. The
 * import fixture routes POSTs to /numero-sorteio into a FakeStore, counting every POST and
 * optionally failing one or refusing a repeat. Tests then run TTitLayoutMapfre::Execute on a local
 * file or, in the SFTP subclass, on a file in a local test server's outbox, and check the stored
 * rows, the messages and whether the insurer's file stays.
 */
#include "App.Lib.Layout.Mapfre.Tit.h"

#include "Common.Lib.Crypt.h"
#include "SftpClient.h"

#include "support/FailureOf.h"
#include "support/FakeConnection.h"
#include "FakeStore.h"
#include "support/SftpTestServer.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace {

// Header line that every file these tests build starts with.
const QString kHeader = QStringLiteral("H0123001220251210");
// Prefix of every failed import's text; each refusal below is compared as this prefix followed by
// its own message.
const QString kFalhaImportar = QStringLiteral("WARNING:Não foi possível importar o arquivo.\r\n");

// A detail line: positions 32-34 the distribution batch, 35-42 the draw number.
QString detalhe(const char *ALote, const char *ANumero)
{
    // With full-width arguments the line is 1 + 30 + 3 + 8 = 42 characters; shorter arguments give
    // truncated lines, which the tests use as bad lines.
    return QStringLiteral("D") + QString(30, u'0') + QLatin1String(ALote) + QLatin1String(ANumero);
}

QByteArray arquivoTit(const QStringList &ADetalhes)
{
    // Joins with CRLF and no final line break, then encodes as Latin-1, so accented text becomes
    // single bytes.
    return (QStringList { kHeader } + ADetalhes + QStringList { QStringLiteral("T") })
        .join(QStringLiteral("\r\n"))
        .toLatin1();
}

// --- Reading the file --------------------------------------------------------------------------

struct LinhaTit
{
    // Used as the generated test name.
    const char *name;
    QByteArray bytes; // the detail line as the file holds it
    const char *numero; // nullptr: the line gives no number
    // Expected batch; only checked when numero is set, and a blank batch field is expected to read
    // as 0.
    int lote;
};

class TitLeituraTest : public ::testing::TestWithParam<LinhaTit>
{
};

// Between a header and a trailer, after a blank line that the trimming drops: a valid line gives
// its number, any other is named by its line in the file (the fourth).
TEST_P(TitLeituraTest, ADetailLineGivesItsNumberOnlyWhenItIsExactlyEightDigits)
{
    const LinhaTit &row = GetParam();
    // A leading blank line, the header and another blank line come first, so the detail is the
    // file's fourth line, which is the number LinhasIgnoradas must report when it is refused.
    const QByteArray bytes = "\r\n" + kHeader.toLatin1() + "\r\n\r\n" + row.bytes + "\r\nT\r\n";
    // The marker is upper case here, so the record's FileName must be the bare name without the
    // /in/ folder.
    const TTitLeitura leitura
        = LerArquivoTit(MapfreFileLines(bytes), QStringLiteral("/in/MCAP_II_TIT_1.TXT"));
    EXPECT_EQ(leitura.QuantidadeLinhas, 4);
    if (!row.numero) {
        EXPECT_TRUE(leitura.Numeros.empty());
        EXPECT_EQ(leitura.LinhasIgnoradas, QList<int> { 4 });
        return;
    }
    ASSERT_EQ(leitura.Numeros.size(), 1u);
    EXPECT_EQ(leitura.Numeros[0].Numero, QLatin1String(row.numero));
    EXPECT_EQ(leitura.Numeros[0].LoteDistribuicao, row.lote);
    EXPECT_EQ(leitura.Numeros[0].FileName, QStringLiteral("MCAP_II_TIT_1.TXT"));
    EXPECT_TRUE(leitura.LinhasIgnoradas.isEmpty());
}

const QByteArray kZeros30(30, '0');

// Characters past position 42 are ignored, while a short line, a blank, a letter, a NUL or a
// non-ASCII byte inside the eight number positions each yield no number.
INSTANTIATE_TEST_SUITE_P(
    Linhas,
    TitLeituraTest,
    ::testing::Values(
        LinhaTit { "Valid", "D" + kZeros30 + "00712345678", "12345678", 7 },
        LinhaTit { "LongerLineKeepsTheField", "D" + kZeros30 + "00712345678XYZ", "12345678", 7 },
        LinhaTit { "BlankBatch", "D" + kZeros30 + "   12345678", "12345678", 0 },
        LinhaTit { "TruncatedNumber", "D" + kZeros30 + "0071234", nullptr, 0 },
        LinhaTit { "NoNumberAtAll", "D123", nullptr, 0 },
        LinhaTit { "BlankInTheNumber", "D" + kZeros30 + "0071234 678", nullptr, 0 },
        LinhaTit { "LetterInTheNumber", "D" + kZeros30 + "007123A5678", nullptr, 0 },
        LinhaTit { "UndefinedCodePageByte",
                   "D" + kZeros30
                       + "007123\x81"
                         "5678",
                   nullptr,
                   0 },
        LinhaTit { "NulInTheNumber",
                   "D" + kZeros30
                       + QByteArray("007123\0"
                                    "5678",
                                    11),
                   nullptr,
                   0 },
        LinhaTit { "NonAsciiDigit",
                   "D" + kZeros30
                       + "007123\xB2"
                         "5678",
                   nullptr,
                   0 }),
    [](const auto &info) { return std::string(info.param.name); });

// The list is given straight to LerArquivoTit. A line opening with a lower-case "d" is not a
// detail line, so it is neither read nor listed as ignored. The lower-case path keeps the whole
// path as FileName.
TEST(TitLeituraFileTest, OtherLinesArePassedOverAndTheFileNameKeepsTheWholeNameWithoutTheMarker)
{
    const TTitLeitura leitura
        = LerArquivoTit({ kHeader,
                          QStringLiteral("d") + detalhe("007", "12345678").mid(1),
                          detalhe("008", "87654321"),
                          QStringLiteral("T") },
                        QStringLiteral("/in/mcap_ii_tit_1.txt"));
    // Only the upper-case "D" line gives a number.
    ASSERT_EQ(leitura.Numeros.size(), 1u);
    EXPECT_EQ(leitura.Numeros[0].Numero, QStringLiteral("87654321"));
    EXPECT_EQ(leitura.Numeros[0].FileName, QStringLiteral("/in/mcap_ii_tit_1.txt"));
    EXPECT_TRUE(leitura.LinhasIgnoradas.isEmpty());
}

// --- Importing ---------------------------------------------------------------------------------

// The draw numbers a FakeStore holds, by number, with how often each was stored.
std::map<QString, int> numerosGuardados(const FakeStore &AStore)
{
    // Counts by number alone, ignoring the batch; a count of 2 would mean the same number was
    // stored twice.
    std::map<QString, int> numeros;
    for (const QJsonValue &row : AStore.rows(QStringLiteral("/numero-sorteio")))
        ++numeros[row.toObject().value(QStringLiteral("numero")).toString()];
    return numeros;
}

// The draw-number resource kept in memory. The POST can be made to fail once at a given call,
// and to refuse a number the store holds for the same distribution batch, as a back end with a
// unique key would.
class TitLayoutMapfreTest : public ::testing::Test
{
protected:
    // The POST handler adds one to posts on each call. It fails only the call whose count equals
    // falharNoPost, so 0 never fails because counting starts at 1, and 3 fails the third POST with
    // a 500. With recusarDuplicados set, a number already stored with the same loteDistribuicao
    // gets a 422. Any other POST is answered by the store, which keeps the row.
    TitLayoutMapfreTest()
    {
        store.setOpenResources(true);
        store.install(backend);
        backend.on("POST", "/numero-sorteio", [this](const RecordedRequest &request) {
            if (++posts == falharNoPost)
                return FakeReply::json(R"({"message":"ERROR:Falha ao gravar."})", 500);
            const QJsonObject novo
                = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
            if (recusarDuplicados)
                for (const QJsonValue &row : store.rows(QStringLiteral("/numero-sorteio")))
                    if (row.toObject().value("numero") == novo.value("numero")
                        && row.toObject().value("loteDistribuicao")
                            == novo.value("loteDistribuicao"))
                        return FakeReply::text("ERROR:Número já cadastrado.", 422);
            return *store.answer(request);
        });
    }

    // Writes the bytes to a file of that name in the temp dir and returns its full path.
    QString writeFile(const QString &AName, const QByteArray &ABytes)
    {
        const QString path = dir.filePath(AName);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(ABytes);
        return path;
    }

    // Makes a fresh layout in ATit so the caller can inspect its counts and message afterwards,
    // and returns the failure text, which is empty when Execute raised nothing.
    QString importar(const QString &APath, std::unique_ptr<TTitLayoutMapfre> &ATit)
    {
        ATit = TTitLayoutMapfre::New();
        return FailureOf([&] { ATit->SetFileName(APath).Execute(); });
    }

    QTemporaryDir dir;
    FakeBackend backend;
    FakeConnection connection { backend };
    FakeStore store;
    // Atomic, as it is written from the backend's handler; it is never reset, so it totals the
    // POSTs of every import in one test.
    std::atomic<int> posts { 0 };
    // 1-based index of the POST to fail; 0 fails none.
    int falharNoPost = 0;
    // Makes the fake behave like a back end with a unique key on number and batch.
    bool recusarDuplicados = false;
};

TEST_F(TitLayoutMapfreTest, ImportsALocalFileAndStoresEveryNumber)
{
    // Windows-1252 without a mark; a lower-case marker passes and names the records whole.
    const QByteArray bytes = (kHeader + "\r\n" + detalhe("007", "12345678") + "\r\n"
                              + detalhe("008", "87654321") + QStringLiteral("\r\nTÉ\r\n\r\n"))
                                 .toLatin1();
    const QString path = writeFile(QStringLiteral("mcap_ii_tit_1.txt"), bytes);

    std::unique_ptr<TTitLayoutMapfre> tit;
    EXPECT_EQ(importar(path, tit), QString());
    EXPECT_TRUE(tit->IsSuccess());
    // No line was ignored, so the message opens with SUCCESS and reports 2 stored and 0 already
    // stored.
    EXPECT_EQ(tit->Mensagem(),
              QStringLiteral("SUCCESSOperação realizada com sucesso.\r\nNúmeros de sorte "
                             "gravados: 2; já gravados antes, não enviados de novo: 0."));
    const QJsonArray rows = store.rows(QStringLiteral("/numero-sorteio"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toObject().value("numero").toString(), QStringLiteral("12345678"));
    // The second detail's batch field "008" reads as 8.
    EXPECT_EQ(rows.at(1).toObject().value("loteDistribuicao").toInt(), 8);
    // The marker only in lower case: the whole path names the record.
    EXPECT_EQ(rows.at(1).toObject().value("fileName").toString(), path);
}

TEST_F(TitLayoutMapfreTest, RefusesMissingBadlyNamedAndEmptyFilesStoringNothing)
{
    const QString retorno
        = writeFile(QStringLiteral("retorno.txt"), arquivoTit({ detalhe("007", "12345678") }));
    const QString duasLinhas = writeFile(QStringLiteral("MCAP_II_TIT_2.TXT"),
                                         "\xEF\xBB\xBF" + (kHeader + "\r\nT").toUtf8());
    const QString semNumeros
        = writeFile(QStringLiteral("MCAP_II_TIT_3.TXT"),
                    arquivoTit({ detalhe("007", "1234"), detalhe("007", "ABCDEFGH") }));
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
        { semNumeros,
          QStringLiteral("WARNING:O arquivo não possui números de sorte para importar.\r\n"
                         "Linhas sem um número de sorte válido, não importadas: 2, 3.") },
    };
    for (const auto &row : cases) {
        std::unique_ptr<TTitLayoutMapfre> tit;
        EXPECT_EQ(importar(row.path, tit), kFalhaImportar + row.message) << row.path.toStdString();
        EXPECT_FALSE(tit->IsSuccess());
    }
    // No refusal may reach the back end: not one POST across all four cases.
    EXPECT_TRUE(backend.requests("POST", "/numero-sorteio").empty());
}

// Lines without a valid number store nothing and are named; the numbers of the other lines are
// stored.
TEST_F(TitLayoutMapfreTest, BadNumbersAreNotStoredAndTheirLinesAreNamed)
{
    const QString path = writeFile(
        QStringLiteral("MCAP_II_TIT_4.TXT"),
        arquivoTit({ detalhe("007", "11111111"),
                     QStringLiteral("D") + QString(30, u'0') + QStringLiteral("0071234"),
                     detalhe("007", "22222222"),
                     QStringLiteral("D") + QString(30, u'0') + QStringLiteral("007") + QChar(0)
                         + QStringLiteral("2345678") }));
    std::unique_ptr<TTitLayoutMapfre> tit;
    EXPECT_EQ(importar(path, tit), QString());
    EXPECT_EQ(numerosGuardados(store),
              (std::map<QString, int> { { QStringLiteral("11111111"), 1 },
                                        { QStringLiteral("22222222"), 1 } }));
    // Because lines were ignored, the message opens with WARNING instead of SUCCESS even though
    // every valid number was stored.
    EXPECT_EQ(tit->LinhasIgnoradas, (QList<int> { 3, 5 }));
    EXPECT_EQ(tit->Mensagem(),
              QStringLiteral("WARNING:Números de sorte gravados: 2; já gravados antes, não "
                             "enviados de novo: 0.\r\nLinhas sem um número de sorte válido, não "
                             "importadas: 3, 5."));
}

// The parameter sets recusarDuplicados.
class TitLayoutMapfreRetryTest : public TitLayoutMapfreTest,
                                 public ::testing::WithParamInterface<bool>
{
};

// The third number fails once: the first try says how many were stored; the second stores the
// rest, each number once, whether or not the back end would refuse a repeated one. A number the
// file repeats is stored once as well.
TEST_P(TitLayoutMapfreRetryTest, AnImportThatStoppedPartWayIsCompletedByRunningItAgain)
{
    recusarDuplicados = GetParam();
    // The six details are (7,11111111), (7,22222222), (7,33333333), (8,11111111), a repeat of
    // (7,22222222) and (8,44444444). The third POST fails, so the first run stores two numbers and
    // stops.
    falharNoPost = 3;
    const QString path = writeFile(QStringLiteral("MCAP_II_TIT_5.TXT"),
                                   arquivoTit({ detalhe("007", "11111111"),
                                                detalhe("007", "22222222"),
                                                detalhe("007", "33333333"),
                                                detalhe("008", "11111111"),
                                                detalhe("007", "22222222"),
                                                detalhe("008", "44444444") }));
    std::unique_ptr<TTitLayoutMapfre> tit;
    const QString failure = importar(path, tit);
    EXPECT_TRUE(failure.startsWith(kFalhaImportar)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral("Falha ao gravar."))) << failure.toStdString();
    // The failure reports how many numbers were stored before the stop, so the rerun can be
    // understood.
    EXPECT_TRUE(failure.contains(QStringLiteral("gravados antes da falha: 2.")))
        << failure.toStdString();
    EXPECT_FALSE(tit->IsSuccess());

    // Nothing fails on the rerun, since posts is already past 3.
    EXPECT_EQ(importar(path, tit), QString());
    EXPECT_TRUE(tit->IsSuccess());
    // The rerun stores (7,33333333), (8,11111111) and (8,44444444). It counts as existing the two
    // numbers the first run stored and the file's own repeat.
    EXPECT_EQ(tit->QuantidadeGravados, 3);
    EXPECT_EQ(tit->QuantidadeExistentes, 3); // the two of the first try and the repeated one
    EXPECT_TRUE(tit->Mensagem().endsWith(QStringLiteral(
        "Números de sorte gravados: 3; já gravados antes, não enviados de novo: 3.")))
        << tit->Mensagem().toStdString();
    std::map<std::pair<int, QString>, int> guardados;
    for (const QJsonValue &row : store.rows(QStringLiteral("/numero-sorteio")))
        ++guardados[{ row.toObject().value("loteDistribuicao").toInt(),
                      row.toObject().value("numero").toString() }];
    // (8,11111111) is kept apart from (7,11111111): number and batch together identify a record.
    EXPECT_EQ(
        guardados,
        (std::map<std::pair<int, QString>, int> { { { 7, QStringLiteral("11111111") }, 1 },
                                                  { { 7, QStringLiteral("22222222") }, 1 },
                                                  { { 7, QStringLiteral("33333333") }, 1 },
                                                  { { 8, QStringLiteral("11111111") }, 1 },
                                                  { { 8, QStringLiteral("44444444") }, 1 } }));
    // Three POSTs on each run, and none for a number already stored, which is why refusing
    // duplicates changes nothing.
    EXPECT_EQ(posts.load(), 3 + 3);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, TitLayoutMapfreRetryTest, ::testing::Values(false, true), [](const auto &info) {
        return std::string(info.param ? "RefusingDuplicates" : "TakingDuplicates");
    });

// The return file fetched from the insurer's outbox over SFTP, on a real server of its own.
class TitLayoutMapfreSftpTest : public TitLayoutMapfreTest
{
protected:
    void SetUp() override
    {
        // When the server cannot start, the test is skipped or failed and the rest of the setup is
        // not run.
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
        // Every test in this fixture starts with this two-number file in the outbox.
        ASSERT_TRUE(server.writeRemote(
            kName, arquivoTit({ detalhe("007", "12345678"), detalhe("008", "87654321") })));
    }

    // Reads the outbox on the local disk, where the server keeps the remote folder.
    bool remoteExists() const { return QFileInfo::exists(server.Outbox() + u'/' + kName); }

    // No file name is set: SetIsBaixarFTP(true) makes Execute fetch the file from the insurer's
    // server, checked against the test server's known hosts.
    QString import(std::unique_ptr<TTitLayoutMapfre> &ATit)
    {
        ATit = TTitLayoutMapfre::New();
        ATit->KnownHostsFile = server.KnownHostsFile();
        return FailureOf([&] { ATit->SetIsBaixarFTP(true).Execute(); });
    }

    // The expected messages name this file under /SAÍDA/.
    const QString kName = QStringLiteral("MCAP_II_TIT_0012_101225.TXT");
    TSftpTestServer server;
};

TEST_F(TitLayoutMapfreSftpTest, StoresEveryNumberThenRemovesTheInsurersFile)
{
    std::unique_ptr<TTitLayoutMapfre> tit;
    EXPECT_EQ(import(tit), QString());
    EXPECT_TRUE(tit->IsSuccess());
    // The insurer's access is fetched once per import.
    EXPECT_EQ(backend.requests("GET", "/seguradora/1").size(), 1u);
    const QJsonArray rows = store.rows(QStringLiteral("/numero-sorteio"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toObject().value("numero").toString(), QStringLiteral("12345678"));
    // For a downloaded file, fileName holds the bare remote name.
    EXPECT_EQ(rows.at(1).toObject().value("fileName").toString(), kName);
    EXPECT_FALSE(remoteExists());
}

// A failed try keeps the insurer's file; the next try stores the rest and removes it.
TEST_F(TitLayoutMapfreSftpTest, TheInsurersFileStaysUntilARetryHasStoredEveryNumber)
{
    // The second POST fails, so 12345678 is stored and 87654321 is not; the file must stay for the
    // retry.
    falharNoPost = 2;
    std::unique_ptr<TTitLayoutMapfre> tit;
    const QString failure = import(tit);
    EXPECT_TRUE(failure.startsWith(kFalhaImportar)) << failure.toStdString();
    EXPECT_FALSE(tit->IsSuccess());
    EXPECT_TRUE(remoteExists());

    EXPECT_EQ(import(tit), QString());
    // The retry stores the one number that was left and finds the other already stored.
    EXPECT_EQ(tit->QuantidadeGravados, 1);
    EXPECT_EQ(tit->QuantidadeExistentes, 1);
    EXPECT_EQ(numerosGuardados(store),
              (std::map<QString, int> { { QStringLiteral("12345678"), 1 },
                                        { QStringLiteral("87654321"), 1 } }));
    EXPECT_FALSE(remoteExists());
}

// A file with lines that gave no number stays in the outbox, to be seen to; its valid numbers
// are stored.
TEST_F(TitLayoutMapfreSftpTest, AFileWithBadLinesStaysInTheOutboxAfterItsNumbersAreStored)
{
    ASSERT_TRUE(server.writeRemote(
        kName, arquivoTit({ detalhe("007", "12345678"), detalhe("007", "1234") })));
    std::unique_ptr<TTitLayoutMapfre> tit;
    EXPECT_EQ(import(tit), QString());
    EXPECT_EQ(numerosGuardados(store),
              (std::map<QString, int> { { QStringLiteral("12345678"), 1 } }));
    EXPECT_TRUE(remoteExists());
    EXPECT_EQ(tit->Mensagem(),
              QStringLiteral("WARNING:Números de sorte gravados: 1; já gravados antes, não "
                             "enviados de novo: 0.\r\nLinhas sem um número de sorte válido, não "
                             "importadas: 3.\r\nO arquivo /SAÍDA/MCAP_II_TIT_0012_101225.TXT foi "
                             "mantido na pasta da seguradora: remova-o depois de conferir as "
                             "linhas não importadas."));
}

// Every number stored but the outbox refuses the removal: the import succeeded, and the message
// says so and warns that the file is still there.
TEST_F(TitLayoutMapfreSftpTest, AFileThatCannotBeRemovedAfterAFullStoreIsAWarningNotAFailure)
{
    // A read-only outbox directory refuses the removal of its entries while the download still
    // works.
    ASSERT_EQ(::chmod(server.Outbox().toUtf8().constData(), 0555), 0);
    std::unique_ptr<TTitLayoutMapfre> tit;
    EXPECT_EQ(import(tit), QString());
    // The failed removal leaves the import a success; only the message opens with WARNING.
    EXPECT_TRUE(tit->IsSuccess());
    EXPECT_EQ(store.rows(QStringLiteral("/numero-sorteio")).size(), 2);
    EXPECT_TRUE(remoteExists());
    const QString mensagem = tit->Mensagem();
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral(
        "WARNING:Números de sorte gravados: 2; já gravados antes, não enviados de novo: 0.\r\n"
        "Não foi possível remover o arquivo /SAÍDA/MCAP_II_TIT_0012_101225.TXT da pasta da "
        "seguradora: ")))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.endsWith(QStringLiteral("Remova-o antes da próxima importação, que só "
                                                 "aceita um arquivo na pasta.")))
        << mensagem.toStdString();
}

// The insurer's file past what the client keeps (its size says so: nothing of it is read) is
// refused with the bound's message: nothing is stored, and the file stays in the outbox.
TEST_F(TitLayoutMapfreSftpTest, AFileLongerThanTheBoundIsRefusedAndStays)
{
    // The resize produces a file one byte over TSftpClient::DefaultMaxDownloadBytes, and the
    // message gives that bound as 64 MB.
    QFile arquivo(server.Outbox() + u'/' + kName);
    // Sparse: the size is said, no byte is written.
    ASSERT_TRUE(arquivo.resize(TSftpClient::DefaultMaxDownloadBytes + 1));
    std::unique_ptr<TTitLayoutMapfre> tit;
    EXPECT_EQ(import(tit),
              kFalhaImportar
                  + QStringLiteral("ERROR:O arquivo /SAÍDA/MCAP_II_TIT_0012_101225.TXT excede o "
                                   "tamanho permitido (64 MB)."));
    EXPECT_FALSE(tit->IsSuccess());
    EXPECT_TRUE(store.rows(QStringLiteral("/numero-sorteio")).isEmpty());
    // The refusal comes before any number is stored and before any removal.
    EXPECT_TRUE(remoteExists());
}

} // namespace
