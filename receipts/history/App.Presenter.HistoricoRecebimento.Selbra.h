#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.HistoricoRecebimento.Selbra.h"
#include "Common.Dto.HistoricoRecebimento.Selbra.h"

#include <cstdint>

// The receipt history the earlier system kept for a client, one page of at most 100 records at
// a time, and the totals of the rows the table's view holds. Read only.
class THistoricoRecebimentoSelbraPresenter final
    : public TListPresenterOf<THistoricoRecebimentoSelbraDto, THistoricoRecebimentoSelbraService>
{
public:
    THistoricoRecebimentoSelbraPresenter();

    std::int64_t IdCliente = 0;
    // Run after every page has been put into the table (on the loading thread).
    TProcBase ExecuteFiltros;

    double TotalBaixado = 0;
    double TotalBonificado = 0;
    double TotalCancelado = 0;
    int QuantidadeMensalidade = 0;

    // The four totals over the table's current view, from zero: paid months (one per due date
    // with a payment date, cancellations left out) and the amounts by the settlement kind.
    void totalizar();

protected:
    void loadRows() override;
    QString listRequestParameters() const override;
    void afterClear() override;
    QString GetFieldsSearch() override;
};
