#pragma once

#include "Common.Base.Types.h"
#include "Common.Dto.LayoutMapfre.h"
#include "DateTime.h"

#include <QString>

#include <memory>
#include <vector>

// One holder of the billing workbook, members in column order.
struct TItemExcel
{
    QString Competencia;
    QString TipoSegurado;
    QString StatusSegurado;
    QString NomeCompletoSegurado;
    TDateTime DataNascimento;
    TDateTime DataAdesao;
    QString PlanoContratado;
    double CapitalSeguradoMorteAcidental = 0.0;
    double PremioTotalSeguro = 0.0;
    QString Sexo;
    QString EstadoCivil;
    QString Cpf;
    QString Matricula;
    QString Endereco;
    QString StatusPagamento;
    QString CodigoContrato;
};

// The monthly billing workbook sent to the insurer: one sheet "Faturamento" with a bold header
// row and one row per insured holder, written as .xlsx into a local folder. Every holder is
// checked before anything is written, so an incomplete holder leaves no file behind. Runs on a
// worker; touches no control.
class TExcelLayoutMapFre final
{
public:
    static constexpr const char *FileNameLayout = "LAYOUT VIDA ESTIPULANTE_FATURAMENTO.xlsx";

    TExcelLayoutMapFre() = default;
    static std::unique_ptr<TExcelLayoutMapFre> New()
    {
        return std::make_unique<TExcelLayoutMapFre>();
    }

    // The reference date: the billed month is the month before it.
    TExcelLayoutMapFre &SetData(TDateTime AData);
    // The folder the workbook is written into.
    TExcelLayoutMapFre &SetPath(const QString &APath);
    // Reads the holders of Data, checks and fills them, then writes the workbook (an existing
    // file of the same name is replaced).
    TExcelLayoutMapFre &Execute();

    // Fills ListItems from the rows (absent: none came). Raises, with "\r\n" and the name of the
    // holder being processed appended, when there are no rows or a holder is incomplete.
    void fillItems(const TObjectList<TLayoutMapfreExcelDto> *ARows);
    // Writes ListItems into AFileName through a temporary file beside it, so a failed write
    // leaves no broken workbook.
    void writeWorkbook(const QString &AFileName) const;

    // The billed month of a reference date, "mm/yyyy".
    static QString competenciaOf(TDateTime AData);
    // The workbook's full name inside Path.
    QString fileName() const;

    std::vector<TItemExcel> ListItems;
    QString Path;
    TDateTime Data;
};
