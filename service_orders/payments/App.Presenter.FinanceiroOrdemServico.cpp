/*
 * Presents a service order's payment lines. It loads the order's lines from the service into the
 * in-memory table and declares the table's columns with their sizes and display masks. After a
 * lookup it copies the names the lookups show into the row and clears the cheque columns unless
 * the chosen form is the cheque's. It also builds an instalment plan from a total, a count and a
 * first date, and appends that plan as new rows. The plan window sums VALOR across these rows to
 * find what is still uncovered.
 */
#include "App.Presenter.FinanceiroOrdemServico.h"

#include "App.Lib.Centavos.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Parcelamento.h"

#include "Common.Lib.Utils.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TFinanceiroOrdemServicoPresenter)

namespace {

// The days between two instalments of a plan.
constexpr int kDiasEntreParcelas = 31;

} // namespace

// Splits the total in whole cents through ParcelarCentavos, then converts each share back to
// money. The first instalment falls on APrimeiro and each later one kDiasEntreParcelas days after
// the one before. Example: 100.00 in 3 from day D gives 33.33 due D, 33.33 due D+31 and 33.34 due
// D+62, because the last share takes the 10000 - 6666 = 3334 cents left.
std::vector<TParcelaPlano> GerarPlanoParcelas(double ATotal, int ANumero, TDateTime APrimeiro)
{
    std::vector<TParcelaPlano> parcelas;
    // A TDateTime of 0 or less counts as no first date, so a cleared date edit yields an empty
    // plan instead of instalments dated at the epoch.
    if (ATotal <= 0 || ANumero < 1 || double(APrimeiro) <= 0)
        return parcelas;
    TDateTime vencimento = APrimeiro;
    for (const std::int64_t valor :
         ParcelarCentavos(ATotal, ANumero, TArredondamentoParcela::MeioParaCima)) {
        parcelas.push_back({ ValorDeCentavos(valor), vencimento });
        // TDateTime counts in days, so adding 31 to its value moves the due date 31 calendar days
        // later.
        vencimento = TDateTime(double(vencimento) + kDiasEntreParcelas);
    }
    return parcelas;
}

// Each entry is a column name with either a size for text columns or 0 and a display mask. VALOR
// shows as ",0.00" and the dates show as "dd/mm/yyyy".
TFinanceiroOrdemServicoPresenter::TFinanceiroOrdemServicoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TFinanceiroOrdemServicoPresenter"),
                              { { "ID_ORDEM_SERVICO", 0, "0000000000" },
                                { "VALOR", 0, ",0.00" },
                                { "VENCIMENTO", 0, "dd/mm/yyyy" },
                                { "ID_CONTA_ENTRADA", 0, "0000000000" },
                                { "CONTA", 100 },
                                { "LISTA_FORMA_PAGAMENTO", 0, "0000000000" },
                                { "FORMA_PAGAMENTO", 100 },
                                { "ID_BANCO_CHEQUE_RECEBIMENTO", 0, "0000000000" },
                                { "AGENCIA_CHEQUE_RECEBIMENTO", 0, "0000000000" },
                                { "CONTA_CHEQUE_RECEBIMENTO", 100 },
                                { "NUMERO_CHEQUE_RECEBIMENTO", 0, "0000000000" },
                                { "DATA_CHEQUE_RECEBIMENTO", 0, "dd/mm/yyyy" },
                                { "VENCIMENTO_CHEQUE_RECEBIMENTO", 0, "dd/mm/yyyy" },
                                { "NOME_CHEQUE_RECEBIMENTO", 200 } })
{ }

void TFinanceiroOrdemServicoPresenter::loadRows()
{
    const std::optional<TObjectList<TFinanceiroOrdemServicoDto>> rows
        = service().fillFinanceiroOrdemServico(IdPrincipal);
    // A reply that yields no list passes null, not an empty list, to fillDataSetInfo.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

QString TFinanceiroOrdemServicoPresenter::GetFieldsSearch()
{
    return QStringLiteral("VALOR;VENCIMENTO");
}

bool TFinanceiroOrdemServicoPresenter::isFormaCheque(const QString &ACodigo)
{
    return ACodigo == QLatin1String("02");
}

void TFinanceiroOrdemServicoPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("FORMA_PAGAMENTO"),
                          QStringLiteral("EditListaFormaPagamento"));
    fillColumnFromControl(QStringLiteral("CONTA"), QStringLiteral("EditContaEntrada"));
    const TItemControl *forma = FindItemControl(QStringLiteral("EditListaFormaPagamento"));
    // The cheque columns are cleared when the form's control is missing or when its code is not
    // the cheque's. This stops the hidden cheque controls' defaults from being stored on other
    // lines.
    if (forma && isFormaCheque(forma->OtherInfo))
        return;
    TMemTable &table = DataSetInfo();
    for (const char *coluna : { "ID_BANCO_CHEQUE_RECEBIMENTO",
                                "AGENCIA_CHEQUE_RECEBIMENTO",
                                "CONTA_CHEQUE_RECEBIMENTO",
                                "NUMERO_CHEQUE_RECEBIMENTO",
                                "DATA_CHEQUE_RECEBIMENTO",
                                "VENCIMENTO_CHEQUE_RECEBIMENTO",
                                "NOME_CHEQUE_RECEBIMENTO" })
        table.FieldByName(QLatin1String(coluna))->Clear();
}

double TFinanceiroOrdemServicoPresenter::ValorPlanejado()
{
    return SomaColuna(DataSetInfo(), QStringLiteral("VALOR"));
}

void TFinanceiroOrdemServicoPresenter::AppendParcelas(const std::vector<TParcelaPlano> &AParcelas)
{
    TMemTable &table = DataSetInfo();
    // Generation may run before any line was loaded, so the table is opened before the first
    // append.
    if (!table.Active())
        table.Open();
    for (const TParcelaPlano &parcela : AParcelas) {
        // Each instalment is appended and posted on its own. Only VALOR and VENCIMENTO are set,
        // and the account, the form and the cheque columns are left empty.
        table.Append();
        table.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(parcela.Valor);
        table.FieldByName(QStringLiteral("VENCIMENTO"))->SetAsDateTime(parcela.Vencimento);
        table.Post();
    }
}
