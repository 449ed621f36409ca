// A billing workbook of 10,000 holders. BM_ExcelWorkbook checks and fills the items from the rows
// and writes the .xlsx; BM_BareXlsxLoop has libxlsxwriter write the same cells, from texts already
// in UTF-8, in a bare loop. Both run in one executable so their figures compare: the workbook
// should stay within 1.5 times the bare loop.

#include "App.Lib.Layout.Mapfre.Excel.h"

#include <QDir>
#include <QTemporaryDir>

#include "BenchMain.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <string>

namespace {

// Times two ways of writing the same 10,000-row billing sheet to an .xlsx file in a temporary
// folder. excelRows builds the DTOs once per benchmark, with CPFs from excelCpf that carry correct
// check digits. BM_ExcelWorkbook hands the DTOs to a fresh TExcelLayoutMapFre on each iteration.
// BM_BareXlsxLoop first converts them into BareRow values of UTF-8 text, dates and numbers, so its
// timed loop only calls libxlsxwriter to place the 16 columns.
constexpr int kExcelRows = 10000;
const TDateTime kExcelData = EncodeDate(2026, 1, 16);

// Valid CPFs are needed: every holder is checked before the workbook is written.
QString excelCpf(int ASeed)
{
    // The base is 100000000 + 7·seed, zero-padded to nine digits. Two rounds then each append one
    // check digit, with weights from digits.size()+1 down to 2 and a remainder of 10 giving 0. For
    // seed 0 the base is 100000000: the first sum is 10 and 100 % 11 = 1; the second sum is 11 + 2
    // = 13 and 130 % 11 = 9, giving 10000000019.
    QString digits = QStringLiteral("%1").arg(100000000 + ASeed * 7, 9, 10, QLatin1Char('0'));
    for (int round = 0; round < 2; ++round) {
        int sum = 0;
        for (int i = 0; i < digits.size(); ++i)
            sum += digits.at(i).digitValue() * (digits.size() + 1 - i);
        const int rest = sum * 10 % 11;
        digits += QString::number(rest == 10 ? 0 : rest);
    }
    return digits;
}

TObjectList<TLayoutMapfreExcelDto> excelRows()
{
    TObjectList<TLayoutMapfreExcelDto> rows;
    rows.reserve(kExcelRows);
    for (int i = 0; i < kExcelRows; ++i) {
        auto row = std::make_unique<TLayoutMapfreExcelDto>();
        row->CodigoContrato = 100000 + i;
        row->NomeCompletoSegurado = QStringLiteral("SEGURADO NÚMERO %1 DA SILVA").arg(i);
        row->DataNascimento = EncodeDate(1950 + i % 50, 1 + i % 12, 1 + i % 28);
        row->DataFiliacao = EncodeDate(2015 + i % 10, 1 + i % 12, 1 + i % 28);
        row->CodigoPlano = QStringLiteral("PL%1").arg(i % 20);
        row->ValorMorteAcidental = 10000.0 + i;
        row->ValorTitulo = 0.53 + i % 100;
        row->Cpf = excelCpf(i);
        row->CodigoCliente = 5000 + i;
        row->EnderecoTitular = QStringLiteral("RUA DAS FLORES, %1 - CENTRO").arg(i);
        // Only rows whose i is a multiple of 10 get a write-off date; the others keep a
        // default-constructed TDateTime.
        row->DataBaixa = i % 10 == 0 ? EncodeDate(2025, 12, 5) : TDateTime();
        row->EstadoCivil = i % 2 ? QStringLiteral("CASADO") : QStringLiteral("SOLTEIRO");
        row->Sexo = i % 2 ? QStringLiteral("M") : QStringLiteral("F");
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_ExcelWorkbook(benchmark::State &state)
{
    const auto rows = excelRows();
    QTemporaryDir folder;
    const QString fileName = QDir(folder.path()).filePath(QStringLiteral("bench.xlsx"));
    for (auto _ : state) {
        // A new layout object is made each iteration, so setting up the exporter is timed along
        // with the writing; the same file name is written over each time.
        TExcelLayoutMapFre excel;
        excel.SetData(kExcelData);
        excel.fillItems(&rows);
        excel.writeWorkbook(fileName);
    }
}
BENCHMARK(BM_ExcelWorkbook)->Unit(benchmark::kMillisecond);

struct BareRow
{
    // Twelve texts plus two dates and two numbers make the 16 columns the bare loop writes.
    std::string texts[12];
    lxw_datetime nascimento;
    lxw_datetime adesao;
    double capital;
    double premio;
};

lxw_datetime bareDate(TDateTime AValue)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(AValue, year, month, day);
    // The date alone is kept: hour, minute and seconds are set to zero.
    return lxw_datetime { year, month, day, 0, 0, 0.0 };
}

void BM_BareXlsxLoop(benchmark::State &state)
{
    std::vector<BareRow> bare;
    for (const auto &row : excelRows()) {
        BareRow item;
        // Rows with DataBaixa above zero are written as CANCELAMENTO, and the rest as INCLUSÃO.
        const QString status
            = row->DataBaixa > 0 ? QStringLiteral("CANCELAMENTO") : QStringLiteral("INCLUSÃO");
        const QString texts[12] = { QStringLiteral("12/2025"),
                                    QStringLiteral("TITULAR"),
                                    status,
                                    row->NomeCompletoSegurado,
                                    row->CodigoPlano,
                                    row->Sexo,
                                    row->EstadoCivil,
                                    row->Cpf,
                                    QString::number(row->CodigoCliente),
                                    row->EnderecoTitular,
                                    QStringLiteral("ARRECADADO"),
                                    QString::number(row->CodigoContrato) };
        // The UTF-8 conversion happens here, before timing starts, which is what makes this loop
        // the bare floor.
        for (int i = 0; i < 12; ++i)
            item.texts[i] = texts[i].toStdString();
        item.nascimento = bareDate(row->DataNascimento);
        item.adesao = bareDate(row->DataFiliacao);
        item.capital = row->ValorMorteAcidental;
        item.premio = row->ValorTitulo;
        bare.push_back(std::move(item));
    }
    QTemporaryDir folder;
    // The name is kept as UTF-8 bytes for workbook_new, which takes a C string.
    const QByteArray fileName = QDir(folder.path()).filePath(QStringLiteral("bare.xlsx")).toUtf8();
    // These are the sheet columns of the twelve texts in order, leaving 4 and 5 for the dates and
    // 7 and 8 for the numbers. Text 7, the CPF, lands in column 11 and gets the eleven-digit
    // format.
    const lxw_col_t textColumns[12] = { 0, 1, 2, 3, 6, 9, 10, 11, 12, 13, 14, 15 };
    for (auto _ : state) {
        lxw_workbook *workbook = workbook_new(fileName.constData());
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Faturamento");
        lxw_format *bold = workbook_add_format(workbook);
        format_set_bold(bold);
        lxw_format *date = workbook_add_format(workbook);
        format_set_num_format(date, "dd/mm/yyyy");
        lxw_format *number = workbook_add_format(workbook);
        format_set_num_format(number, "#,##0.00");
        lxw_format *cpf = workbook_add_format(workbook);
        format_set_num_format(cpf, "00000000000");
        for (lxw_col_t col = 0; col < 16; ++col)
            worksheet_write_string(sheet, 0, col, "HEADER", bold);
        // Row 0 holds the bold header, so data starts at row 1.
        lxw_row_t line = 1;
        for (BareRow &row : bare) {
            for (int i = 0; i < 12; ++i)
                worksheet_write_string(sheet,
                                       line,
                                       textColumns[i],
                                       row.texts[i].c_str(),
                                       textColumns[i] == 11 ? cpf : nullptr);
            worksheet_write_datetime(sheet, line, 4, &row.nascimento, date);
            worksheet_write_datetime(sheet, line, 5, &row.adesao, date);
            worksheet_write_number(sheet, line, 7, row.capital, number);
            worksheet_write_number(sheet, line, 8, row.premio, number);
            ++line;
        }
        for (lxw_col_t col = 0; col < 16; ++col)
            worksheet_set_column(sheet, col, col, 20, nullptr);
        // Writes the .xlsx file and frees the workbook along with its formats, which is why every
        // iteration creates them again.
        workbook_close(workbook);
    }
}
BENCHMARK(BM_BareXlsxLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunQtBenchmarks(argc, argv);
}
