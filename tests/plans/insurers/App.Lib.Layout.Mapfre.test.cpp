/*
 * Tests TUtilLayout's fixed-width field helpers and the writing of the insurer's NEW and PAG files
 * for a batch. The rows for each file come from /layout-mapfre/new/41 or /layout-mapfre/pag/41 on
 * a fake back end. The fixture's run clears a layout, points it at batch 41 and a temp folder,
 * executes it and returns the failure text. The written files are compared byte for byte with
 * fixture files kept in the source tree. PAG trailers are also built directly from default rows
 * through fillRows and BuildFile. Each failure case must write no file and return the generation
 * prefix followed by a reason.
 */
#include "App.Lib.Layout.Mapfre.h"
#include "App.Lib.Util.Layout.h"

#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/FailureOf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns an empty array when the fixture is missing, so the comparison with a generated file then
// fails and does not pass unnoticed.
QByteArray fixtureBytes(const QString &AName)
{
    QFile file(QStringLiteral(ZUNTA_SOURCE_DIR "/tests/plans/") + AName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Empty when the file cannot be opened, for example when the layout wrote nothing.
QByteArray fileBytes(const QString &APath)
{
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The failure text the call raised; empty when it raised nothing.
// Two rows of a NEW batch: plan 12, generated 10/12/2025, first of the day. The second row
// carries other header and access values, which must not reach the file.
const char *const kNewRows
    = R"({"listHelper":[)"
      R"({"codigoCliente":123,"codigoPlano":12,"dataGeracao":"2025-12-10T00:00:00.000Z",)"
      R"("ano":2025,"sequencial":7,"loteEnvioCliente":1,"quantidadeNumeroSorte":500,)"
      R"("reservadoUsoCliente":"XYZ","ordemDia":0,"hostFtp":"sftp.seguradora","portFtp":22,)"
      R"("loginFtp":"zunta","passwordFtp":"abc"},)"
      R"({"codigoCliente":999,"codigoPlano":77,"dataGeracao":"2030-01-01T00:00:00.000Z",)"
      R"("ano":2030,"sequencial":9,"loteEnvioCliente":2,"quantidadeNumeroSorte":1500,)"
      R"("reservadoUsoCliente":"","ordemDia":5,"hostFtp":"outro","portFtp":2222,)"
      R"("loginFtp":"outro","passwordFtp":"xyz"}]})";

// Two rows of a PAG batch; each detail takes its month from its own row, the second CPF has
// blanks around it; the rows' own title values and the second row's header values are not used.
const char *const kPagRows
    = R"({"listHelper":[)"
      R"({"codigoCliente":123,"codigoPlano":12,"codigoEstipulante":45,)"
      R"("dataGeracao":"2025-12-10T00:00:00.000Z","ano":2025,"sequencial":8,)"
      R"("numeroSerieDistribuicao":1,"numeroSorte":12345,"valorTitulo":9.99,)"
      R"("dataVigenciaSorteio":"2026-01-15T00:00:00.000Z","cpf":"12345678901","ordemDia":0},)"
      R"({"codigoCliente":999,"codigoPlano":77,"codigoEstipulante":99,)"
      R"("dataGeracao":"2030-01-01T00:00:00.000Z","ano":2030,"sequencial":1,)"
      R"("numeroSerieDistribuicao":2,"numeroSorte":67890,"valorTitulo":1.5,)"
      R"("dataVigenciaSorteio":"2026-01-15T00:00:00.000Z","cpf":" 98765432100 ","ordemDia":3}]})";

class LayoutMapfreTest : public ::testing::Test
{
protected:
    // Runs the layout on batch 41 into the temp folder.
    QString run(TLayoutMapfre &ALayout)
    {
        // Clear comes first, so settings from an earlier run cannot carry over into this one.
        return FailureOf([&] { ALayout.Clear().SetIdLote(41).SetPath(folder.path()).Execute(); });
    }

    FakeBackend backend;
    // Routes the layouts' requests to backend while the fixture lives.
    FakeConnection fake { backend };
    QTemporaryDir folder;
};

TEST(UtilLayoutTest, FieldsKeepTheirWidths)
{
    // Numbers are zero-padded on the left but never cut: 123456 in a width of 4 stays 6 characters
    // long.
    EXPECT_EQ(TUtilLayout::resultInteger(12, 4), "0012");
    EXPECT_EQ(TUtilLayout::resultInteger(123456, 4), "123456");
    // Text is trimmed of whitespace, including tabs and line breaks, then blank-padded on the
    // right or cut to the width.
    EXPECT_EQ(TUtilLayout::resultString(QStringLiteral(" \tAB\r\n"), 5), "AB   ");
    EXPECT_EQ(TUtilLayout::resultString(QStringLiteral("ABCDEFG"), 5), "ABCDE");
    EXPECT_EQ(TUtilLayout::resultStringZero(QStringLiteral("123"), 6), "000123");
    // Blanks around a CPF cost no zeros: the field keeps its width.
    EXPECT_EQ(TUtilLayout::resultStringZero(QStringLiteral("  12345678901 "), 25),
              "0000000000000012345678901");
    // The date is written as year, month and day and cut to the size, so a width of 6 keeps only
    // year and month: 0.0 gives 189912.
    EXPECT_EQ(TUtilLayout::resultDate(EncodeDate(2025, 12, 10), 8), "20251210");
    EXPECT_EQ(TUtilLayout::resultDate(0.0, 6), "189912");
}

TEST(UtilLayoutTest, ImpliedDecimalsTruncateAtFifteenDigits)
{
    struct Case
    {
        double value;
        int size;
        int decimals;
        const char *expected;
    } const cases[] = {
        { 0.53333333, 17, 8, "00000000053333333" },
        { 0.53333333 + 0.53333333, 17, 8, "00000000106666666" },
        { 0.53333333 + 0.53333333 + 0.53333333, 17, 8, "00000000159999999" },
        { 0.0, 17, 8, "00000000000000000" },
        { 12.349, 6, 2, "001234" },
        { 0.05, 4, 2, "0005" },
        { 1234.5, 4, 0, "1234" },
    };
    // Without rounding, the digits past the decimals are dropped. 12.349 at 2 decimals gives 1234,
    // not 1235, and three times 0.53333333 summed in floating point gives 159999999.
    for (const Case &row : cases)
        EXPECT_EQ(TUtilLayout::resultFloat(row.value, row.size, row.decimals, false), row.expected)
            << row.value;
    // With rounding on, 0.125 at 2 decimals rounds half to even: 12.5 hundredths becomes 12.
    EXPECT_EQ(TUtilLayout::resultFloat(0.125, 5, 2, true), "00012"); // half to even
}

TEST(UtilLayoutTest, ANumberWiderThanItsFieldIsRefusedWithTheFieldsName)
{
    const QString message
        = FailureOf([] { TUtilLayout::fieldInteger(12345, 4, QStringLiteral("CodigoCliente")); });
    EXPECT_TRUE(message.contains(QStringLiteral("CodigoCliente"))) << message.toStdString();
    EXPECT_FALSE(
        FailureOf([] { TUtilLayout::fieldFloat(123.0, 4, 2, QStringLiteral("Valor")); }).isEmpty());
    EXPECT_EQ(TUtilLayout::fieldInteger(1234, 4, QStringLiteral("CodigoCliente")), "1234");
}

TEST_F(LayoutMapfreTest, NewAndPagFilesEqualTheirFixturesByteForByte)
{
    backend.on("GET", "/layout-mapfre/new/41", FakeReply::json(kNewRows));
    backend.on("GET", "/layout-mapfre/pag/41", FakeReply::json(kPagRows));
    ASSERT_TRUE(folder.isValid());
    const QString newName = QStringLiteral("MCAP_II_NEW_0012_101225_01.TXT");
    const QString pagName = QStringLiteral("MCAP_II_PAG_0012_101225_01.TXT");
    // A stale file of the same name is replaced, not appended to.
    {
        QFile stale(QDir(folder.path()).filePath(newName));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("old content that is longer than nothing\r\n");
    }

    auto layoutNew = TNewLayoutMapfre::New();
    EXPECT_EQ(run(*layoutNew), QString());
    EXPECT_TRUE(layoutNew->IsSuccess());
    EXPECT_EQ(fileBytes(QDir(folder.path()).filePath(newName)), fixtureBytes(newName));
    // The first row's access and order, whatever the later rows hold.
    EXPECT_EQ(layoutNew->Seguradora.HostFtp, "sftp.seguradora");
    EXPECT_EQ(layoutNew->Seguradora.PortFtp, 22);
    EXPECT_EQ(layoutNew->Seguradora.PasswordFtp, "abc");
    // The first row's ordemDia of 0 yields OrdemDia 1.
    EXPECT_EQ(layoutNew->OrdemDia, 1);

    auto layoutPag = TPagLayoutMapfre::New();
    EXPECT_EQ(run(*layoutPag), QString());
    EXPECT_TRUE(layoutPag->IsSuccess());
    EXPECT_EQ(fileBytes(QDir(folder.path()).filePath(pagName)), fixtureBytes(pagName));

    const auto request = backend.last("GET", "/layout-mapfre/pag/41");
    ASSERT_TRUE(request);
    // The PAG rows are requested with paging off, so the whole batch comes in one reply.
    EXPECT_EQ(request->header("X-Paginate"), "false");
}

// A batch with nothing to send writes no file; a reply without a list is the same.
TEST_F(LayoutMapfreTest, ABatchWithoutRowsIsRefusedBeforeAnyFileIsWritten)
{
    // An empty list and a 304 with no body both give the same refusal, and the folder stays empty.
    backend.on("GET", "/layout-mapfre/new/41", FakeReply::json(R"({"listHelper":[]})"));
    backend.on("GET", "/layout-mapfre/pag/41", FakeReply::empty(304));
    const QString refused = QStringLiteral(
        "WARNING:Não foi possível gerar o arquivo.\r\nWARNING:Informações não localizadas.");

    auto layoutNew = TNewLayoutMapfre::New();
    EXPECT_EQ(run(*layoutNew), refused);
    EXPECT_FALSE(layoutNew->IsSuccess());
    auto layoutPag = TPagLayoutMapfre::New();
    EXPECT_EQ(run(*layoutPag), refused);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

class PagTrailerTest : public ::testing::TestWithParam<int>
{
};

// The trailer counts the details and sums their title values as the details write them: a sum
// taken in floating point falls one unit short from 99 details on.
TEST_P(PagTrailerTest, CountsAndSumsItsDetailsToTheLastUnit)
{
    const int count = GetParam();
    // Default-constructed rows: the checks below find 53333333 in each detail's title field.
    TObjectList<TLayoutMapfrePagDto> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(std::make_unique<TLayoutMapfrePagDto>());
    TPagLayoutMapfre layout;
    layout.fillRows(rows);
    const QStringList lines = layout.BuildFile().Lines;
    ASSERT_EQ(lines.size(), count + 2);
    std::int64_t soma = 0;
    for (int i = 1; i <= count; ++i)
        soma += lines.at(i).mid(18, 17).toLongLong();
    const QString trailer = lines.constLast();
    // The 27-character trailer is "T", a 9-digit count and a 17-digit sum. At 20000 rows the sum,
    // 1066666660000, still fits.
    EXPECT_EQ(trailer.size(), 27);
    EXPECT_EQ(trailer.mid(1, 9).toInt(), count);
    EXPECT_EQ(trailer.mid(10, 17).toLongLong(), soma) << trailer.toStdString();
    EXPECT_EQ(soma, std::int64_t(count) * 53333333);
}

INSTANTIATE_TEST_SUITE_P(Details, PagTrailerTest, ::testing::Values(1, 2, 3, 99, 20000));

TEST(PagTrailerFixedTest, OneTwoAndThreeDetailsGiveTheKnownTrailers)
{
    // For one detail the count is 000000001 and the sum 00000000053333333; each further detail
    // adds 53333333 exactly.
    const char *const expected[] = { "T00000000100000000053333333",
                                     "T00000000200000000106666666",
                                     "T00000000300000000159999999" };
    for (int count = 1; count <= 3; ++count) {
        TObjectList<TLayoutMapfrePagDto> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(std::make_unique<TLayoutMapfrePagDto>());
        TPagLayoutMapfre layout;
        layout.fillRows(rows);
        EXPECT_EQ(layout.BuildFile().Lines.constLast(), QLatin1String(expected[count - 1]))
            << count;
    }
}

TEST_F(LayoutMapfreTest, FailuresGiveNoFileAndTheGenerationText)
{
    const QString prefix = QStringLiteral("WARNING:Não foi possível gerar o arquivo.\r\n");
    struct Case
    {
        const char *name;
        std::function<void(FakeBackend &, QString &)> setUp;
        const char *field = nullptr; // the refused field the message names
    } const cases[] = {
        { "server error",
          [](FakeBackend &b, QString &) {
              b.on("GET",
                   "/layout-mapfre/pag/41",
                   FakeReply::json(R"({"message":"ERROR:Falha no lote."})", 500));
          } },
        { "reply not JSON",
          [](FakeBackend &b, QString &) {
              b.on("GET", "/layout-mapfre/pag/41", FakeReply::text("<html>oops</html>"));
          } },
        { "folder not writable",
          [](FakeBackend &b, QString &path) {
              b.on("GET", "/layout-mapfre/pag/41", FakeReply::json(kPagRows));
              // The subfolders do not exist, so the file cannot be created there.
              path += QStringLiteral("/falta/ainda");
          } },
        { "number too wide",
          [](FakeBackend &b, QString &) {
              b.on("GET",
                   "/layout-mapfre/pag/41",
                   FakeReply::json(R"({"listHelper":[{"codigoCliente":12345,"codigoPlano":12}]})"));
          } },
        { "sequence too wide for the shipment number",
          [](FakeBackend &b, QString &) {
              b.on("GET",
                   "/layout-mapfre/pag/41",
                   FakeReply::json(R"({"listHelper":[{"ano":2025,"sequencial":1000000}]})"));
          },
          "Sequencial" },
    };
    // Each case gets its own back end, connection and temp dir, so one case's setup does not reach
    // the next.
    for (const Case &row : cases) {
        FakeBackend backendOfCase;
        FakeConnection connection { backendOfCase };
        QTemporaryDir dir;
        QString path = dir.path();
        row.setUp(backendOfCase, path);
        auto layout = TPagLayoutMapfre::New();
        const QString message
            = FailureOf([&] { layout->Clear().SetIdLote(41).SetPath(path).Execute(); });
        EXPECT_TRUE(message.startsWith(prefix)) << row.name << ": " << message.toStdString();
        // A reason must follow the prefix.
        EXPECT_GT(message.size(), prefix.size()) << row.name;
        if (row.field) {
            EXPECT_TRUE(message.contains(QLatin1String(row.field))) << message.toStdString();
        }
        EXPECT_FALSE(layout->IsSuccess()) << row.name;
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << row.name;
    }
    // The same width refusal run on the fixture's folder: the message must name CodigoCliente.
    EXPECT_TRUE(FailureOf([&] {
                    FakeBackend b;
                    FakeConnection c { b };
                    b.on("GET",
                         "/layout-mapfre/pag/41",
                         FakeReply::json(R"({"listHelper":[{"codigoCliente":12345}]})"));
                    TPagLayoutMapfre::New()->SetIdLote(41).SetPath(folder.path()).Execute();
                }).contains(QStringLiteral("CodigoCliente")));
}

} // namespace
