/*
 * Produces the insurer's billing workbook for one reference date. Execute asks
 * TLayoutMapfreService for the rows of Data. fillItems turns each row into a TItemExcel of
 * ListItems and stops at the first holder with missing facts. writeWorkbook writes the 16 columns
 * with libxlsxwriter into a ".part" file and then moves it over Path's file. A failure at any step
 * surfaces as an Exception whose message starts with WARNING: or ERROR:, and ListItems is left
 * empty when filling fails.
 */
#include "App.Lib.Layout.Mapfre.Excel.h"

#include "App.Service.LayoutMapfre.h"
#include "Common.Lib.Validate.h"
#include "DateUtils.h"
#include "FormatSettings.h"
#include "SysUtils.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kExcelColunas = 16;

const std::array<const char *, kExcelColunas> kExcelCabecalhos = {
    "COMPETÊNCIA",
    "TIPO DO SEGURADO",
    "STATUS DO SEGURADO",
    "NOME COMPLETO DO SEGURADO",
    "DATA DE NASCIMENTO",
    "DATA DE ADESÃO",
    "PLANO CONTRATADO",
    "CAPITAL SEGURADO MORTE ACIDENTAL",
    "PRÊMIO TOTAL DO SEGURO",
    "SEXO",
    "ESTADO CIVIL",
    "CPF",
    "MATRÍCULA OU IDENTIFICACAO",
    "ENDEREÇO COMPLETO DO SEGURADO",
    "STATUS DE PAGAMENTO",
    "NÚMERO DO CONTRATO",
};

// Column indexes (from 0) of the cells that are not plain texts.
constexpr lxw_col_t kExcelColNascimento = 4;
constexpr lxw_col_t kExcelColAdesao = 5;
constexpr lxw_col_t kExcelColCapital = 7;
constexpr lxw_col_t kExcelColPremio = 8;
constexpr lxw_col_t kExcelColCpf = 11;

// Stored in the file's own (English) notation; a Portuguese spreadsheet shows them as
// "dd/mm/aaaa" and "#.##0,00".
constexpr const char *kExcelFormatoData = "dd/mm/yyyy";
constexpr const char *kExcelFormatoValor = "#,##0.00";
constexpr const char *kExcelFormatoCpf = "00000000000";

// The visible length of a value in "#,##0.00": digits, thousands separators, two decimals.
int excelValorLength(double AValue)
{
    // Rounds to cents before counting the integer digits, so 9.999 becomes 10.00 with two digits;
    // 1234.5 gives 4 digits, 1 separator and 3 for ".50", which is 8, the length of "1,234.50".
    const double rounded = std::round(std::fabs(AValue) * 100.0) / 100.0;
    int digits = 1;
    for (double integral = std::floor(rounded); integral >= 10.0; integral /= 10.0)
        ++digits;
    // The minus sign counts only when the value does not round to zero: -0.004 shows as "0.00" and
    // gives 4.
    return digits + (digits - 1) / 3 + 3 + (AValue < 0 && rounded > 0 ? 1 : 0);
}

lxw_datetime excelDate(TDateTime AValue)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(AValue, year, month, day);
    // Only the calendar day is kept; hours, minutes and seconds are written as zero.
    return lxw_datetime { year, month, day, 0, 0, 0.0 };
}

void excelCheck(lxw_error AError, const QString &AFileName)
{
    // Returns quietly on success; otherwise the library's own error text follows the file name in
    // the message.
    if (AError != LXW_NO_ERROR)
        throw Exception(QStringLiteral("ERROR:Não foi possível gravar a planilha %1.\r\n%2")
                            .arg(AFileName, QString::fromUtf8(lxw_strerror(AError))));
}

// The rows' missing facts, in the order the holder is told about them.
QStringList excelFaltantes(const TLayoutMapfreExcelDto &ARow)
{
    QStringList faltantes;
    // A zero birth date counts as missing, and so does a CPF that is present but fails the
    // CPF-or-CNPJ check.
    if (ARow.DataNascimento == 0.0)
        faltantes << QStringLiteral("Data Nascimento");
    if (ARow.Cpf.isEmpty() || !TValidade::isCPForCNPJ(ARow.Cpf))
        faltantes << QStringLiteral("CPF");
    if (ARow.EnderecoTitular.isEmpty())
        faltantes << QStringLiteral("Endereço do titular");
    if (ARow.EstadoCivil.isEmpty())
        faltantes << QStringLiteral("Estado Civil");
    if (ARow.Sexo.isEmpty())
        faltantes << QStringLiteral("Sexo");
    return faltantes;
}

} // namespace

// Both setters return the object so SetData, SetPath and Execute can be chained in one expression.
TExcelLayoutMapFre &TExcelLayoutMapFre::SetData(TDateTime AData)
{
    Data = AData;
    return *this;
}

TExcelLayoutMapFre &TExcelLayoutMapFre::SetPath(const QString &APath)
{
    Path = APath;
    return *this;
}

QString TExcelLayoutMapFre::competenciaOf(TDateTime AData)
{
    // The competence is the month before the reference date, so any date in March gives February
    // as "mm/yyyy".
    return FormatDateTime(QStringLiteral("mm/yyyy"), IncMonth(AData, -1));
}

QString TExcelLayoutMapFre::fileName() const
{
    return QDir(Path).filePath(QString::fromUtf8(FileNameLayout));
}

TExcelLayoutMapFre &TExcelLayoutMapFre::Execute()
{
    std::optional<TObjectList<TLayoutMapfreExcelDto>> rows;
    try {
        TLayoutMapfreService service;
        rows = service.fillLayoutMapfreExcel(Data);
    } catch (const Exception &failure) {
        // No holder is being processed yet.
        throw Exception(failure.Message() + QStringLiteral("\r\n"));
    }
    // No rows from the service become a null pointer, which fillItems reports as information not
    // found.
    fillItems(rows ? &*rows : nullptr);
    // The file is written only after every row has passed the missing-facts check.
    writeWorkbook(fileName());
    return *this;
}

void TExcelLayoutMapFre::fillItems(const TObjectList<TLayoutMapfreExcelDto> *ARows)
{
    ListItems.clear();
    QString nome;
    // nome holds the name of the row being processed, so each catch below can append it; it stays
    // empty when the failure comes before the first row.
    try {
        if (!ARows || ARows->empty())
            throw Exception(QStringLiteral("WARNING:Informações não localizadas.\r\n"
                                           "WARNING:Não foi possível gerar o arquivo."));
        const QString competencia = competenciaOf(Data);
        const QString mesAno = QStringLiteral("mm/yyyy");
        ListItems.reserve(ARows->size());
        for (const auto &row : *ARows) {
            nome = row->NomeCompletoSegurado;
            TItemExcel item;
            item.Competencia = competencia;
            item.TipoSegurado = QStringLiteral("TITULAR");
            // A holder is a cancellation when the month of its DataBaixa equals the competence;
            // every other row is an inclusion.
            item.StatusSegurado = FormatDateTime(mesAno, row->DataBaixa) == competencia
                ? QStringLiteral("CANCELAMENTO")
                : QStringLiteral("INCLUSÃO");
            item.NomeCompletoSegurado = row->NomeCompletoSegurado;
            item.DataNascimento = row->DataNascimento;
            item.DataAdesao = row->DataFiliacao;
            item.PlanoContratado = row->CodigoPlano;
            item.CapitalSeguradoMorteAcidental = row->ValorMorteAcidental;
            item.PremioTotalSeguro = row->ValorTitulo;
            item.Sexo = row->Sexo;
            item.EstadoCivil = row->EstadoCivil;
            item.Cpf = row->Cpf;
            item.Matricula = QString::number(row->CodigoCliente);
            item.Endereco = row->EnderecoTitular;
            item.StatusPagamento = QStringLiteral("ARRECADADO");
            item.CodigoContrato = QString::number(row->CodigoContrato);
            // The item is stored before its check, but a failure clears ListItems in the catch, so
            // a partly filled list is never left behind.
            ListItems.push_back(std::move(item));

            const QStringList faltantes = excelFaltantes(*row);
            if (!faltantes.isEmpty())
                throw Exception(
                    QStringLiteral("WARNING:O segurado %1 possui informações incompletas.\r\n"
                                   "Verifique se os dados baixo estão corretos:\r\n%2.")
                        .arg(row->NomeCompletoSegurado, faltantes.join(QStringLiteral(", "))));
        }
    } catch (const Exception &failure) {
        ListItems.clear();
        throw Exception(failure.Message() + QStringLiteral("\r\n") + nome);
    } catch (const std::exception &failure) {
        ListItems.clear();
        throw Exception(QString::fromLocal8Bit(failure.what()) + QStringLiteral("\r\n") + nome);
    }
}

void TExcelLayoutMapFre::writeWorkbook(const QString &AFileName) const
{
    // Writing into a side file leaves an existing workbook untouched until the new one is
    // complete.
    const QString partial = AFileName + QStringLiteral(".part");
    const QByteArray partialName = QFile::encodeName(partial);
    lxw_workbook *workbook = workbook_new(partialName.constData());
    if (!workbook)
        throw Exception(
            QStringLiteral("ERROR:Não foi possível criar a planilha %1.").arg(AFileName));
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Faturamento");

    lxw_format *negrito = workbook_add_format(workbook);
    format_set_bold(negrito);
    lxw_format *data = workbook_add_format(workbook);
    format_set_num_format(data, kExcelFormatoData);
    lxw_format *valor = workbook_add_format(workbook);
    format_set_num_format(valor, kExcelFormatoValor);
    lxw_format *cpf = workbook_add_format(workbook);
    format_set_num_format(cpf, kExcelFormatoCpf);

    // Widths follow the longest text of each column (the library cannot fit them itself).
    std::array<int, kExcelColunas> larguras {};
    // Each width starts at the header length in characters, so accented headers are not counted in
    // UTF-8 bytes.
    for (lxw_col_t col = 0; col < kExcelColunas; ++col) {
        const QString cabecalho = QString::fromUtf8(kExcelCabecalhos[col]);
        larguras[col] = int(cabecalho.size());
        worksheet_write_string(sheet, 0, col, kExcelCabecalhos[col], negrito);
    }

    // Empty texts leave their cell blank, and their zero length never changes the width.
    const auto texto
        = [&](lxw_row_t ARow, lxw_col_t ACol, const QString &AText, lxw_format *AFormat = nullptr) {
              larguras[ACol] = std::max(larguras[ACol], int(AText.size()));
              if (!AText.isEmpty())
                  worksheet_write_string(sheet, ARow, ACol, AText.toUtf8().constData(), AFormat);
          };
    const auto dataCell = [&](lxw_row_t ARow, lxw_col_t ACol, TDateTime AValue) {
        // Dates of zero or less leave the cell blank; a written date needs at least 10 characters,
        // the length of "dd/mm/yyyy".
        if (AValue <= 0.0)
            return;
        larguras[ACol] = std::max(larguras[ACol], 10);
        lxw_datetime value = excelDate(AValue);
        worksheet_write_datetime(sheet, ARow, ACol, &value, data);
    };
    // Values are always written, zeros included, and widen the column to their formatted length.
    const auto valorCell = [&](lxw_row_t ARow, lxw_col_t ACol, double AValue) {
        larguras[ACol] = std::max(larguras[ACol], excelValorLength(AValue));
        worksheet_write_number(sheet, ARow, ACol, AValue, valor);
    };

    // Row 0 holds the bold headers, so the data starts on row 1.
    lxw_row_t row = 1;
    for (const TItemExcel &item : ListItems) {
        texto(row, 0, item.Competencia);
        texto(row, 1, item.TipoSegurado);
        texto(row, 2, item.StatusSegurado);
        texto(row, 3, item.NomeCompletoSegurado);
        dataCell(row, kExcelColNascimento, item.DataNascimento);
        dataCell(row, kExcelColAdesao, item.DataAdesao);
        texto(row, 6, item.PlanoContratado);
        valorCell(row, kExcelColCapital, item.CapitalSeguradoMorteAcidental);
        valorCell(row, kExcelColPremio, item.PremioTotalSeguro);
        texto(row, 9, item.Sexo);
        texto(row, 10, item.EstadoCivil);
        texto(row, kExcelColCpf, item.Cpf, cpf);
        texto(row, 12, item.Matricula);
        texto(row, 13, item.Endereco);
        texto(row, 14, item.StatusPagamento);
        texto(row, 15, item.CodigoContrato);
        ++row;
    }

    for (lxw_col_t col = 0; col < kExcelColunas; ++col) {
        lxw_format *format = nullptr;
        if (col == kExcelColNascimento || col == kExcelColAdesao)
            format = data;
        else if (col == kExcelColCapital || col == kExcelColPremio)
            format = valor;
        else if (col == kExcelColCpf)
            format = cpf;
        // Each column gets two characters of margin, with a cap of 255; the number format is also
        // set for the whole column.
        worksheet_set_column(sheet, col, col, std::min(255.0, larguras[col] + 2.0), format);
    }

    // workbook_close is the call that writes the file; on failure the side file is removed before
    // excelCheck throws.
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        QFile::remove(partial);
        excelCheck(error, AFileName);
    }
    // An existing file is removed first because QFile::rename does not replace a destination that
    // already exists.
    if (QFile::exists(AFileName) && !QFile::remove(AFileName)) {
        QFile::remove(partial);
        throw Exception(
            QStringLiteral("ERROR:Não foi possível substituir a planilha %1.").arg(AFileName));
    }
    // When the move fails the side file is removed, so no ".part" file is left behind.
    if (!QFile::rename(partial, AFileName)) {
        QFile::remove(partial);
        throw Exception(
            QStringLiteral("ERROR:Não foi possível gravar a planilha %1.").arg(AFileName));
    }
}
