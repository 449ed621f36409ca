/*
 * Checks the workbook writer TExcelLayoutMapFre. It asks the fake backend for the rows of a
 * reference date, refuses bad row sets, and writes one file named FileNameLayout into the chosen
 * folder. The tests read the file back with a Python openpyxl script to inspect each cell's value,
 * type, number format and boldness, and the column widths. FailureOf returns the message of
 * whatever a block raises, or an empty text when nothing is raised. Two tests call writeWorkbook
 * directly with hand-built items, skipping the backend.
 */
#include "App.Lib.Layout.Mapfre.Excel.h"

#include "DateTime.h"

#include "support/FailureOf.h"
#include "support/FakeConnection.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads a workbook back with openpyxl (the system's python, where the Debian package lives):
// sheet names, and per cell its value, type, number format and boldness; the column widths.
const char *const kExcelReader = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
cells = {}
for row in ws.iter_rows():
    for c in row:
        v = c.value
        t = type(v).__name__
        if hasattr(v, 'strftime'):
            v = v.strftime('%d/%m/%Y')
        cells[c.coordinate] = {'v': v, 't': t, 'f': c.number_format, 'b': bool(c.font.b)}
widths = {k: d.width for k, d in ws.column_dimensions.items()}
print(json.dumps({'sheets': wb.sheetnames, 'cells': cells, 'widths': widths}))
)";

// Runs the reader script with -c and passes the workbook path as argv[1]. On a 60-second timeout
// or a non-zero exit it records stderr as a non-fatal failure and returns an empty object, so
// later checks fail on missing values.
QJsonObject readWorkbook(const QString &AFileName)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 { QStringLiteral("-c"), QString::fromUtf8(kExcelReader), AFileName });
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Two holders of December 2025: the first was cancelled in December (with a CPF that starts with
// a zero), the second in November.
const char *const kExcelRows
    = R"({"listHelper":[)"
      R"({"codigoContrato":501,"parentesco":"TITULAR","nomeCompletoSegurado":"JOÃO DA SILVA",)"
      R"("dataNascimento":"1980-05-04T00:00:00.000Z","dataFiliacao":"2020-02-01T00:00:00.000Z",)"
      R"("codigoPlano":"PL7","valorMorteAcidental":12345.5,"valorTitulo":9.9,)"
      R"("cpf":"01234567890","codigoCliente":77,"enderecoTitular":"RUA A, 1 - CENTRO",)"
      R"("dataBaixa":"2025-12-10T00:00:00.000Z","estadoCivil":"CASADO","sexo":"M"},)"
      R"({"codigoContrato":502,"nomeCompletoSegurado":"ANA",)"
      R"("dataNascimento":"1990-01-31T00:00:00.000Z","dataFiliacao":"2021-03-15T00:00:00.000Z",)"
      R"("codigoPlano":"PL8","valorMorteAcidental":1000,"valorTitulo":0.53,)"
      R"("cpf":"52998224725","codigoCliente":78,"enderecoTitular":"RUA B, 2",)"
      R"("dataBaixa":"2025-11-10T00:00:00.000Z","estadoCivil":"SOLTEIRA","sexo":"F"}]})";

class ExcelLayoutMapfreTest : public ::testing::Test
{
protected:
    QString workbookName() const
    {
        // The full path where the writer is expected to put its workbook inside the temporary
        // folder.
        return QDir(folder.path()).filePath(QString::fromUtf8(TExcelLayoutMapFre::FileNameLayout));
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    QTemporaryDir folder;
};

TEST_F(ExcelLayoutMapfreTest, DecemberWorkbookReadsBackWithItsKindsAndFormats)
{
    // 16/01/2026 is the reference date of competence 12/2025, and the rows' competence cells read
    // that value.
    backend.on("GET", "/layout-mapfre/excel/16/01/2026", FakeReply::json(kExcelRows));
    // A workbook of an earlier run is replaced.
    {
        QFile stale(workbookName());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("not a workbook");
    }

    auto excel = TExcelLayoutMapFre::New();
    // The setters chain by reference. An empty FailureOf text means Execute raised nothing.
    EXPECT_EQ(FailureOf([&] {
                  excel->SetData(EncodeDate(2026, 1, 16)).SetPath(folder.path()).Execute();
              }),
              QString());
    EXPECT_EQ(backend.count("GET", "/layout-mapfre/excel/16/01/2026"), 1u);

    const QJsonObject book = readWorkbook(workbookName());
    EXPECT_EQ(book.value("sheets").toVariant().toStringList(), QStringList { "Faturamento" });
    const QJsonObject cells = book.value("cells").toObject();
    const auto cell = [&](const char *ACoordinate) {
        return cells.value(QLatin1String(ACoordinate)).toObject();
    };

    // All sixteen header cells, A1 to P1, must be bold, while data rows are not.
    const char *const headers[] = { "A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1",
                                    "I1", "J1", "K1", "L1", "M1", "N1", "O1", "P1" };
    for (const char *header : headers)
        EXPECT_TRUE(cell(header).value("b").toBool()) << header;
    EXPECT_FALSE(cell("A2").value("b").toBool());
    EXPECT_EQ(cell("A1").value("v").toString(), "COMPETÊNCIA");
    EXPECT_EQ(cell("P1").value("v").toString(), "NÚMERO DO CONTRATO");

    // Texts are plain strings, without a leading apostrophe.
    EXPECT_EQ(cell("A2").value("v").toString(), "12/2025");
    EXPECT_EQ(cell("A2").value("t").toString(), "str");
    EXPECT_EQ(cell("A3").value("v").toString(), "12/2025");
    EXPECT_EQ(cell("B2").value("v").toString(), "TITULAR");
    // The holder cancelled in December shows CANCELAMENTO, while the one whose dataBaixa is in
    // November shows INCLUSÃO.
    EXPECT_EQ(cell("C2").value("v").toString(), "CANCELAMENTO");
    EXPECT_EQ(cell("C3").value("v").toString(), "INCLUSÃO");
    EXPECT_EQ(cell("D2").value("v").toString(), "JOÃO DA SILVA");
    // The CPF stays text so its leading zero survives, and it carries an eleven-zero number
    // format.
    EXPECT_EQ(cell("L2").value("v").toString(), "01234567890");
    EXPECT_EQ(cell("L2").value("t").toString(), "str");
    EXPECT_EQ(cell("L2").value("f").toString(), "00000000000");
    EXPECT_EQ(cell("M2").value("v").toString(), "77");
    EXPECT_EQ(cell("M2").value("t").toString(), "str");
    EXPECT_EQ(cell("O3").value("v").toString(), "ARRECADADO");
    EXPECT_EQ(cell("P3").value("v").toString(), "502");

    // Dates are real datetime cells with a dd/mm/yyyy format; the reader prints them back in that
    // same form.
    EXPECT_EQ(cell("E2").value("v").toString(), "04/05/1980");
    EXPECT_EQ(cell("E2").value("t").toString(), "datetime");
    EXPECT_EQ(cell("E2").value("f").toString(), "dd/mm/yyyy");
    EXPECT_EQ(cell("F3").value("v").toString(), "15/03/2021");
    EXPECT_EQ(cell("F3").value("f").toString(), "dd/mm/yyyy");
    // Money values are numbers in #,##0.00 format, not text.
    EXPECT_DOUBLE_EQ(cell("H2").value("v").toDouble(), 12345.5);
    EXPECT_EQ(cell("H2").value("f").toString(), "#,##0.00");
    EXPECT_DOUBLE_EQ(cell("I3").value("v").toDouble(), 0.53);
    EXPECT_EQ(cell("I3").value("f").toString(), "#,##0.00");

    // Widths follow the longest text: the names' column is wider than the sex's.
    const QJsonObject widths = book.value("widths").toObject();
    // Each column is at least as wide as its header text.
    EXPECT_GE(widths.value("D").toDouble(), QStringLiteral("NOME COMPLETO DO SEGURADO").size());
    EXPECT_GE(widths.value("N").toDouble(), QStringLiteral("ENDEREÇO COMPLETO DO SEGURADO").size());
    EXPECT_LT(widths.value("J").toDouble(), widths.value("D").toDouble());

    // The stale file of the same name is overwritten, and no other file appears.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList { QString::fromUtf8(TExcelLayoutMapFre::FileNameLayout) });
}

struct ExcelRefusal
{
    const char *name;
    const char *rows;
    // The full failure text expected, including its line breaks.
    const char *message;
};

class ExcelLayoutMapfreRefusalTest : public ExcelLayoutMapfreTest,
                                     public ::testing::WithParamInterface<ExcelRefusal>
{
};

TEST_P(ExcelLayoutMapfreRefusalTest, RefusesBeforeAnyFileIsWritten)
{
    backend.on("GET", "/layout-mapfre/excel/19/03/2025", FakeReply::json(GetParam().rows));
    const QString message = FailureOf([&] {
        TExcelLayoutMapFre::New()
            ->SetData(EncodeDate(2025, 3, 19))
            .SetPath(folder.path())
            .Execute();
    });
    EXPECT_EQ(message, QString::fromUtf8(GetParam().message));
    // Whatever the refusal, the folder stays empty.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// The second holder lacks everything; the first is complete, yet no workbook is started.
const ExcelRefusal kExcelRefusals[] = {
    { "NoRows",
      R"({"listHelper":[]})",
      "WARNING:Informações não localizadas.\r\nWARNING:Não foi possível gerar o arquivo.\r\n" },
    { "IncompleteHolder",
      R"({"listHelper":[)"
      R"({"nomeCompletoSegurado":"ANA","dataNascimento":"1990-01-31T00:00:00.000Z",)"
      R"("cpf":"52998224725","enderecoTitular":"RUA B","estadoCivil":"SOLTEIRA","sexo":"F"},)"
      R"({"nomeCompletoSegurado":"BETO","cpf":"52998224700"}]})",
      "WARNING:O segurado BETO possui informações incompletas.\r\n"
      "Verifique se os dados baixo estão corretos:\r\n"
      "Data Nascimento, CPF, Endereço do titular, Estado Civil, Sexo.\r\nBETO" },
    { "CpfWithPunctuation",
      R"({"listHelper":[)"
      R"({"nomeCompletoSegurado":"CAIO","dataNascimento":"1990-01-31T00:00:00.000Z",)"
      R"("cpf":"529.982.247-25","enderecoTitular":"RUA C","estadoCivil":"CASADO","sexo":"M"}]})",
      "WARNING:O segurado CAIO possui informações incompletas.\r\n"
      "Verifique se os dados baixo estão corretos:\r\nCPF.\r\nCAIO" },
};

// Names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(Cases,
                         ExcelLayoutMapfreRefusalTest,
                         ::testing::ValuesIn(kExcelRefusals),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExcelLayoutMapfreTest, AZeroBirthDateLeavesItsCellEmpty)
{
    // Calls writeWorkbook on a hand-built item, with no backend involved.
    TExcelLayoutMapFre excel;
    TItemExcel item;
    item.Competencia = QStringLiteral("02/2025");
    item.NomeCompletoSegurado = QStringLiteral("DORA");
    item.DataNascimento = 0.0;
    item.DataAdesao = EncodeDate(2024, 7, 1);
    excel.ListItems.push_back(item);
    excel.writeWorkbook(workbookName());

    const QJsonObject cells = readWorkbook(workbookName()).value("cells").toObject();
    // A zero birth date leaves E2 empty, while the adhesion date in the same row is still written.
    EXPECT_TRUE(cells.value("E2").toObject().value("v").isNull());
    EXPECT_EQ(cells.value("F2").toObject().value("v").toString(), "01/07/2024");
}

TEST_F(ExcelLayoutMapfreTest, AFolderThatIsMissingRaisesAndLeavesNoFile)
{
    TExcelLayoutMapFre excel;
    // One default item is enough to reach the write.
    excel.ListItems.push_back(TItemExcel {});
    const QString target = QDir(folder.path()).filePath(QStringLiteral("falta/x.xlsx"));
    // The path's subfolder does not exist, so the write must raise an ERROR failure and create no
    // file.
    EXPECT_TRUE(FailureOf([&] { excel.writeWorkbook(target); }).startsWith("ERROR:"));
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
