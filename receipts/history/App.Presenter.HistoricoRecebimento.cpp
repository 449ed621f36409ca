/*
 * Loads one contract's instalment history into the presenter's table one page at a time, totals
 * the rows the table holds, and prints one instalment's detail report. loadRows always requests
 * kHistoricoLimite records for IdContrato, hands the list to fillDataSetInfo, copies the paging
 * counts from the service and calls ExecuteFiltros. totalizar walks the table with a kept cursor
 * and fills the five public totals. afterClear resets those totals and totalizar reuses it.
 * PrintReportDetalhamentoHistorico works apart from the table and needs only an instalment id.
 */
#include "App.Presenter.HistoricoRecebimento.h"

#include "App.Base.Presenter.Of.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.CreateView.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.FilterClass.h"
#include "App.Lib.Centavos.h"

#include "MemTable.h"
#include "SysUtils.h"

#include <QSet>

ZUNTA_REGISTER_PRESENTER(THistoricoRecebimentoPresenter)

namespace {
// The history is always read in pages of this size, whatever the window's paging holds.
constexpr int kHistoricoLimite = 100;
} // namespace

// Columns of the table. Each entry is a name, optionally followed by a number and a display mask.
// The IS_ flags carry only a name and are read as booleans by totalizar and statusFilter.
THistoricoRecebimentoPresenter::THistoricoRecebimentoPresenter()
    : TListPresenterOf(QStringLiteral("THistoricoRecebimentoPresenter"),
                       { { "TITULAR", 100 },
                         { "CODIGO_CONTRATO", 50 },
                         { "REFERENCIA", 100 },
                         { "DATA_RECEBIMENTO", 0, "dd/mm/yyyy" },
                         { "VALOR_DESCONTO", 0, ",0.00" },
                         { "VALOR_ACRESCIMO", 0, ",0.00" },
                         { "VALOR_JUROS_MULTA", 0, ",0.00" },
                         { "VALOR_PAGO", 0, ",0.00" },
                         { "VALOR_SALDO", 0, ",0.00" },
                         { "VALOR_SALDO_FIM", 0, ",0.00" },
                         { "VALOR_PAGAR", 0, ",0.00" },
                         { "SERVICO_CONTRATO", 100 },
                         { "SERVICO_DEPENDENTE", 100 },
                         { "USUARIO", 100 },
                         { "NUMERO_SEQUENCIAL_PARCELA", 0, "0000000000" },
                         { "ID_PARCELA_TITULO", 0, "0000000000" },
                         { "PLANO", 200 },
                         { "DESCRICAO_TITULO", 200 },
                         { "IS_BONIFICACAO" },
                         { "IS_CANCELAMENTO" },
                         { "IS_RENEGOCIADO" },
                         { "IS_TITULO_RENEGOCIACAO" },
                         { "IS_COBRANCA_ELETRONICA" },
                         { "VALOR_BAIXADO", 0, ",0.00" },
                         { "VALOR_TAXA", 0, ",0.00" },
                         { "VENCIMENTO", 0, "dd/mm/yyyy" },
                         { "FORMA_BAIXA", 100 },
                         { "CONTA", 100 },
                         { "DATA_CADASTRO", 0, "dd/mm/yyyy hh:nn:ss" } })
{ }

QString THistoricoRecebimentoPresenter::GetFieldsSearch()
{
    // The text search covers these five columns, given as one semicolon-separated string.
    return QStringLiteral("FORMA_BAIXA;DATA_RECEBIMENTO;REFERENCIA;VALOR_PAGO;VALOR_SALDO_FIM");
}

void THistoricoRecebimentoPresenter::afterClear()
{
    TotalAberto = 0;
    TotalBaixado = 0;
    TotalBonificado = 0;
    TotalCancelado = 0;
    QuantidadeMensalidade = 0;
}

void THistoricoRecebimentoPresenter::loadRows()
{
    // A page of 0 is sent to the back end as page 1.
    if (Paginate.Page == 0)
        Paginate.Page = 1;
    auto historico
        = service().fillHistoricoRecebimento(IdContrato, Paginate.Page, kHistoricoLimite);
    // An empty optional, which the service returns for 304, non-JSON replies or a missing
    // listHelper, arrives as nullptr.
    fillDataSetInfo(historico ? &*historico : nullptr);
    // Read after the fill call so the counts belong to the reply just received.
    Paginate.TotalPages = service().ListedTotalPages();
    Paginate.TotalRegistros = service().ListedTotalRecords();
    // Called last so the hook sees the new page already in the table.
    if (ExecuteFiltros)
        ExecuteFiltros();
}

QString THistoricoRecebimentoPresenter::listRequestParameters() const
{
    return QString::number(IdContrato);
}

void THistoricoRecebimentoPresenter::totalizar()
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        return;
    // Reached only when the table is active. Otherwise the previous totals stay.
    afterClear();
    const TField *vencimento = table.FieldByName(QStringLiteral("VENCIMENTO"));
    const TField *recebimento = table.FieldByName(QStringLiteral("DATA_RECEBIMENTO"));
    const TField *bonificacao = table.FieldByName(QStringLiteral("IS_BONIFICACAO"));
    const TField *cancelamento = table.FieldByName(QStringLiteral("IS_CANCELAMENTO"));
    const TField *formaBaixa = table.FieldByName(QStringLiteral("FORMA_BAIXA"));
    const TField *valorPago = table.FieldByName(QStringLiteral("VALOR_PAGO"));
    const TField *saldoFim = table.FieldByName(QStringLiteral("VALOR_SALDO_FIM"));
    // The rows are built from the table's cursor: it goes back where it stood.
    const TDataSetRecNoKeeper cursor(table);
    QSet<QString> vencimentosPagos;
    // Summed in cents: a float sum drifts.
    std::int64_t aberto = 0;
    std::int64_t baixado = 0;
    std::int64_t bonificado = 0;
    std::int64_t cancelado = 0;
    for (table.First(); !table.Eof(); table.Next()) {
        const QString due = vencimento->AsString();
        if (!vencimentosPagos.contains(due) && !cancelamento->AsBoolean()
            && recebimento->AsFloat() > 0) {
            ++QuantidadeMensalidade;
            vencimentosPagos.insert(due);
        }
        // Exactly one sum per row, in this order of precedence. A row flagged both IS_BONIFICACAO
        // and IS_CANCELAMENTO counts only as bonus. Rows with no flag and an empty FORMA_BAIXA are
        // open and add VALOR_SALDO_FIM, not VALOR_PAGO. For example, an unpaid row with a final
        // balance of 80.00 adds 80.00 to TotalAberto.
        if (bonificacao->AsBoolean())
            bonificado += Centavos(valorPago->AsFloat());
        else if (cancelamento->AsBoolean())
            cancelado += Centavos(valorPago->AsFloat());
        else if (!formaBaixa->AsString().isEmpty())
            baixado += Centavos(valorPago->AsFloat());
        else
            aberto += Centavos(saldoFim->AsFloat());
    }
    TotalAberto = ValorDeCentavos(aberto);
    TotalBaixado = ValorDeCentavos(baixado);
    TotalBonificado = ValorDeCentavos(bonificado);
    TotalCancelado = ValorDeCentavos(cancelado);
}

void THistoricoRecebimentoPresenter::PrintReportDetalhamentoHistorico(std::int64_t AIdParcela)
{
    // The report window is created by class name and reached only through its interface.
    const auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
        QStringLiteral("TFormCobrancaFilterReport"), false);
    TBaseFilterClass &filter = report->ReportFilter();
    const TMemberInfo *lista = filter.ClassInfo().FindProperty(u"ListaParcelaTitulo");
    // Without this property the id cannot be passed to the report, so the method throws before
    // anything is printed.
    if (!lista)
        throw Exception(
            QStringLiteral("ERROR:O filtro do relatório não possui ListaParcelaTitulo."));
    const QString id = QString::number(AIdParcela);
    // The same id is placed on both sides of '#'. For example, instalment 57 is sent as "57#57".
    lista->SetValue(filter, TValue(id + u'#' + id));
    report->PrintReportByResource(QStringLiteral("detalhamento-historico"));
}
