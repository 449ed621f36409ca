#include "App.Lib.ParcelaBaixa.h"

#include "App.Base.Presenter.Of.h"
#include "Common.Dto.ParcelaBaixa.h"

#include "MemTable.h"

#include <cmath>

const std::vector<TListColumn> &ParcelaBaixaColumns()
{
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
    AddParcelaBaixaExtraColumns(ATable);
}

double SomaColuna(TMemTable &ATable, const QString &AColumn)
{
    if (!ATable.Active())
        return 0;
    const TDataSetFilterKeeper keeper(ATable);
    ATable.SetFiltered(false);
    const TField *field = ATable.FieldByName(AColumn);
    std::int64_t total = 0;
    for (ATable.First(); !ATable.Eof(); ATable.Next())
        total += Centavos(field->AsFloat());
    return double(total) / 100;
}

bool DeleteRowById(TMemTable &ATable, std::int64_t AId)
{
    if (!ATable.Active() || !ATable.Locate(QStringLiteral("ID"), TFieldValue(AId)))
        return false;
    ATable.Delete();
    return true;
}

std::int64_t Centavos(double AValor)
{
    return std::llround(AValor * 100);
}
