/*
 * Loads a client's imported receipt records into the presenter's table one page at a time and
 * totals the rows the table holds. loadRows asks the service for one page of at most
 * kHistoricoSelbraLimite records. It passes the list, or nullptr, to fillDataSetInfo, copies the
 * paging counts back from the service and then calls the ExecuteFiltros hook. totalizar walks the
 * table afterwards, resets the four public totals through afterClear and fills them again. The
 * totals therefore match the table only after totalizar has run on the loaded page.
 */
#include "App.Presenter.HistoricoRecebimento.Selbra.h"

#include "App.Base.Presenter.Of.h"
#include "App.Lib.Centavos.h"

#include "MemTable.h"

#include <QSet>

ZUNTA_REGISTER_PRESENTER(THistoricoRecebimentoSelbraPresenter)

namespace {
// Sent as the limit of every request; loadRows never uses any other page size.
constexpr int kHistoricoSelbraLimite = 100;
} // namespace

// Each entry names a table column, optionally followed by a number and a display mask. Dates use
// dd/mm/yyyy, money uses ,0.00 and ids use 0000000000, which pads them to ten digits. Entries that
// carry only a name, like IS_ATIVACAO, take the base's defaults.
THistoricoRecebimentoSelbraPresenter::THistoricoRecebimentoSelbraPresenter()
    : TListPresenterOf(QStringLiteral("THistoricoRecebimentoSelbraPresenter"),
                       { { "ID_PARCELA", 0, "0000000000" },
                         { "VENCIMENTO", 0, "dd/mm/yyyy" },
                         { "NUMERO_PARCELA", 0, "0000000000" },
                         { "DATA_CLIENTE_PAGOU", 0, "dd/mm/yyyy" },
                         { "HORA_CLIENTE_PAGOU", 5 },
                         { "DATA_LANCOU_SISTEMA", 0, "dd/mm/yyyy" },
                         { "HORA_LANCOU_SISTEM", 5 },
                         { "VALOR_PARCELA", 0, ",0.00" },
                         { "VALOR_PAGO", 0, ",0.00" },
                         { "TIPO_PARCELA", 15 },
                         { "IS_ATIVACAO" },
                         { "USUARIO_BAIXA", 15 },
                         { "TIPO_BAIXA", 15 },
                         { "FORMA_BAIXA", 30 },
                         { "TIPO_DOCUMENTO", 15 },
                         { "INFORMACAO_REINICIO", 50 },
                         { "PLANO", 50 },
                         { "SALDO", 0, ",0.00" },
                         { "DESCONTO", 0, ",0.00" },
                         { "JUROS", 0, ",0.00" },
                         { "MULTA", 0, ",0.00" },
                         { "PARCELAMENTO", 0, ",0.00" },
                         { "ADICIONAL", 0, ",0.00" },
                         { "SEGURO", 0, ",0.00" },
                         { "OPCIONAIS", 0, ",0.00" },
                         { "ARQUIVO_BAIXA", 150 },
                         { "REFERENCIA", 10 } })
{ }

QString THistoricoRecebimentoSelbraPresenter::GetFieldsSearch()
{
    // The text search covers only these four columns, given as one semicolon-separated string.
    // Amounts and ids are not searched.
    return QStringLiteral("FORMA_BAIXA;INFORMACAO_REINICIO;VENCIMENTO;USUARIO_BAIXA");
}

// Called by totalizar before it sums, so each run starts from zero instead of adding to the
// previous run.
void THistoricoRecebimentoSelbraPresenter::afterClear()
{
    TotalBaixado = 0;
    TotalBonificado = 0;
    TotalCancelado = 0;
    QuantidadeMensalidade = 0;
}

void THistoricoRecebimentoSelbraPresenter::loadRows()
{
    // A page of 0 is sent to the back end as page 1.
    if (Paginate.Page == 0)
        Paginate.Page = 1;
    auto historico = service().fillHistoricoRecebimentoSelbra(
        IdCliente, Paginate.Page, kHistoricoSelbraLimite);
    // An empty optional from the service reaches fillDataSetInfo as nullptr.
    fillDataSetInfo(historico ? &*historico : nullptr);
    // The page counts are read from the service after the fill call, so they describe the reply
    // just received.
    Paginate.TotalPages = service().ListedTotalPages();
    Paginate.TotalRegistros = service().ListedTotalRecords();
    // Runs last, so anything the hook does sees the new page already in the table.
    if (ExecuteFiltros)
        ExecuteFiltros();
}

QString THistoricoRecebimentoSelbraPresenter::listRequestParameters() const
{
    return QString::number(IdCliente);
}

void THistoricoRecebimentoSelbraPresenter::totalizar()
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        return;
    // Reached only when the table is active. An inactive table returns early and leaves the
    // previous totals as they were.
    afterClear();
    const TField *vencimento = table.FieldByName(QStringLiteral("VENCIMENTO"));
    const TField *pagou = table.FieldByName(QStringLiteral("DATA_CLIENTE_PAGOU"));
    const TField *tipoBaixa = table.FieldByName(QStringLiteral("TIPO_BAIXA"));
    const TField *valorPago = table.FieldByName(QStringLiteral("VALOR_PAGO"));
    // The rows are built from the table's cursor: it goes back where it stood.
    const TDataSetRecNoKeeper cursor(table);
    QSet<QString> vencimentosPagos;
    // Summed in cents: a float sum drifts.
    std::int64_t baixado = 0;
    std::int64_t bonificado = 0;
    std::int64_t cancelado = 0;
    for (table.First(); !table.Eof(); table.Next()) {
        const QString tipo = tipoBaixa->AsString();
        const QString due = vencimento->AsString();
        // Each due date is counted once: two paid rows due on the same date add 1. A date is
        // remembered only when it is counted. If the first row for a date is CANC, a later paid
        // row with the same date still counts. A payment date whose float value is 0 counts as not
        // paid.
        if (!vencimentosPagos.contains(due) && tipo != u"CANC" && pagou->AsFloat() > 0) {
            ++QuantidadeMensalidade;
            vencimentosPagos.insert(due);
        }
        // Each row goes into at most one sum, checked in this order. A row with an empty TipoBaixa
        // adds to none of them, though it may still have counted as a paid month above.
        if (tipo == u"BONI")
            bonificado += Centavos(valorPago->AsFloat());
        else if (tipo == u"CANC")
            cancelado += Centavos(valorPago->AsFloat());
        else if (!tipo.isEmpty())
            baixado += Centavos(valorPago->AsFloat());
    }
    // Turned back from cents into the double fields the view formats.
    TotalBaixado = ValorDeCentavos(baixado);
    TotalBonificado = ValorDeCentavos(bonificado);
    TotalCancelado = ValorDeCentavos(cancelado);
}
