/*
 * Builds the new instalments of a renegotiation and keeps them in a client-side table.
 * GerarParcelasRenegociacao turns a count, a day or first due date and a total into value and
 * due-date pairs. The form appends each pair through Adicionar as one row of the table whose
 * fields createColumns adds from kColunasRenegociacao, and GetTotalValor sums that table's VALOR.
 */
#include "App.Presenter.RenegociacaoRecebimentoParcela.h"

#include "App.Lib.Centavos.h"
#include "App.Lib.Parcelamento.h"
#include "Common.Lib.Utils.h"

#include "DateUtils.h"
#include "FormatSettings.h"
#include "MemTable.h"
#include "SysUtils.h"

ZUNTA_REGISTER_PRESENTER(TRenegociacaoRecebimentoParcelaPresenter)

std::vector<TParcelaRenegociada> GerarParcelasRenegociacao(
    int ANumero, int ADia, TDateTime AVencimento, double AValor, TDateTime AHoje)
{
    // dia is the day every later due date aims at; when a first due date is given, its day
    // overrides it, so ADia is then unused.
    int dia = ADia;
    TDateTime vencimento = AVencimento;
    if (AVencimento.Value() != 0) {
        int ano = 0, mes = 0;
        DecodeDate(AVencimento, ano, mes, dia);
    } else {
        // As typed: the day and the month 33 days ahead, read as one date.
        vencimento
            = StrToDate(QString::number(ADia) + u'/'
                        + FormatDateTime(QStringLiteral("mm/yyyy"), TDateTime(AHoje.Value() + 33)));
    }
    // In cents: the instalments add up to the total exactly, none below a cent.
    const std::vector<std::int64_t> valores
        = ParcelarCentavos(AValor, ANumero, TArredondamentoParcela::MeioParaPar);
    std::vector<TParcelaRenegociada> parcelas;
    parcelas.reserve(valores.size());
    for (const std::int64_t valor : valores) {
        parcelas.push_back({ ValorDeCentavos(valor), vencimento });
        const TDateTime seguinte = IncMonth(vencimento, 1);
        int ano = 0, mes = 0, diaSeguinte = 0;
        DecodeDate(seguinte, ano, mes, diaSeguinte);
        TDateTime noDia;
        // The next date comes from the due date just used, but its day comes from dia: from a
        // first due date of 31/01, February has no day 31, TryEncodeDate fails and IncMonth's date
        // is kept; March then encodes with day 31 again, so one short month does not pull every
        // later date back.
        vencimento = TryEncodeDate(ano, mes, dia, noDia) ? noDia : seguinte;
    }
    return parcelas;
}

namespace {

struct TColunaRenegociacao
{
    const char *Name;
    TFieldType Type;
    const char *DisplayFormat;
};

// Ids shown zero-padded to ten digits, VALOR with thousands grouping and two decimals, VENCIMENTO
// as day/month/year.
const TColunaRenegociacao kColunasRenegociacao[] = {
    { "ID_CONTRATO", TFieldType::LargeInt, "0000000000" },
    { "ID_PESSOA", TFieldType::LargeInt, "0000000000" },
    { "VALOR", TFieldType::Float, ",0.00" },
    { "VENCIMENTO", TFieldType::DateTime, "dd/mm/yyyy" },
};

} // namespace

TRenegociacaoRecebimentoParcelaPresenter::TRenegociacaoRecebimentoParcelaPresenter()
    : TListaClientePresenter(QStringLiteral("TRenegociacaoRecebimentoParcelaPresenter"))
{ }

void TRenegociacaoRecebimentoParcelaPresenter::createColumns()
{
    TMemTable &table = DataSetInfo();
    for (const TColunaRenegociacao &coluna : kColunasRenegociacao)
        table.AddField(QLatin1String(coluna.Name), coluna.Type, 0)
            ->SetDisplayFormat(QLatin1String(coluna.DisplayFormat));
}

void TRenegociacaoRecebimentoParcelaPresenter::Adicionar(std::int64_t AIdContrato,
                                                         std::int64_t AIdPessoa,
                                                         double AValor,
                                                         TDateTime AVencimento)
{
    TMemTable &table = DataSetInfo();
    table.Append();
    table.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(AIdPessoa);
    table.FieldByName(QStringLiteral("ID_CONTRATO"))->SetAsLargeInt(AIdContrato);
    table.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(AValor);
    table.FieldByName(QStringLiteral("VENCIMENTO"))->SetAsDateTime(AVencimento);
    table.Post();
}

double TRenegociacaoRecebimentoParcelaPresenter::GetTotalValor()
{
    // Sums VALOR through SomaColuna; the form compares this total with the renegotiated
    // instalments' TOTAL_BAIXA before saving.
    return SomaColuna(DataSetInfo(), QStringLiteral("VALOR"));
}
