/*
 * Defines the open-instalment columns and adds them to a table: first the columns read from
 * TParcelaBaixaDto, each with a number and some with a display format, then the two extra columns.
 * DeleteRowById removes one row by ID when the table is open.
 */
#include "App.Lib.ParcelaBaixa.h"

#include "App.Base.Presenter.Of.h"
#include "Common.Dto.ParcelaBaixa.h"

#include "MemTable.h"

const std::vector<TListColumn> &ParcelaBaixaColumns()
{
    // Built once, on the first call, and shared by every caller after that.
    static const std::vector<TListColumn> columns = {
        { "FAVORECIDO", 100 },
        { "CODIGO_TIPO_TITULO", 10 },
        { "VENCIMENTO", 0, "dd/mm/yyyy" },
        { "NUMERO_SEQUENCIAL_PARCELA", 0, "0000000000" },
        { "SIGLA_TIPO_DOCUMENTO", 30 },
        { "NUMERO_DOCUMENTO", 30 },
        { "VALOR_PARCELA", 0, ",0.00" },
        { "VALOR_JUROS", 0, ",0.00" },
        { "VALOR_MULTA", 0, ",0.00" },
        { "VALOR_DESCONTOS", 0, ",0.00" },
        { "TOTAL_BAIXA", 0, ",0.00" },
        { "ID_PARCELA_COBRANCA_API" },
        { "IS_PARCELA_RENEGOCIACAO" },
        { "DESCRICAO_SERVICO", 500 },
        { "ID_CONTRATO" },
        { "ID_PLANO_PERIODO_CONTRATO" },
        { "ID_SERVICO_CONTRATO" },
        { "ID_SERVICO_DEPENDENTE" },
        { "ID_CARTEIRA" },
        { "CARTEIRA", 100 },
    };
    return columns;
}

void AddParcelaBaixaExtraColumns(TMemTable &ATable)
{
    ATable.AddField(QStringLiteral("DATA"), TFieldType::DateTime)
        ->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    ATable.AddField(QStringLiteral("PARCELA_SELECIONADA"), TFieldType::Boolean);
}

void AddParcelaBaixaColumns(TMemTable &ATable, const QString &APresenter)
{
    AddListColumns(ATable, TParcelaBaixaDto::StaticClassInfo(), ParcelaBaixaColumns(), APresenter);
    // The extra columns follow the DTO columns, so every table built here has the same column
    // order.
    AddParcelaBaixaExtraColumns(ATable);
}

bool DeleteRowById(TMemTable &ATable, std::int64_t AId)
{
    // A closed table or an unknown id deletes nothing and returns false.
    if (!ATable.Active() || !ATable.Locate(QStringLiteral("ID"), TFieldValue(AId)))
        return false;
    ATable.Delete();
    return true;
}
