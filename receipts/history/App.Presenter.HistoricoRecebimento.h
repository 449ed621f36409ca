#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.HistoricoRecebimento.h"
#include "Common.Dto.HistoricoRecebimento.h"

#include <cstdint>

// A contract's receipt history, one page of at most 100 instalments at a time, and the totals
// of the rows the table's view holds. It has no record of its own and changes nothing.
class THistoricoRecebimentoPresenter final
    : public TListPresenterOf<THistoricoRecebimentoDto, THistoricoRecebimentoService>
{
public:
    THistoricoRecebimentoPresenter();

    std::int64_t IdContrato = 0;
    // Run after every page has been put into the table (on the loading thread).
    TProcBase ExecuteFiltros;

    double TotalAberto = 0;
    double TotalBaixado = 0;
    double TotalBonificado = 0;
    double TotalCancelado = 0;
    int QuantidadeMensalidade = 0;

    // The five totals over the table's current view, from zero: paid months (one per due date
    // with a settlement date, cancelled rows left out) and the amounts by the row's state.
    void totalizar();
    // Prints the detail report of one title instalment through the billing report window.
    void PrintReportDetalhamentoHistorico(std::int64_t AIdParcela);

protected:
    void loadRows() override;
    QString listRequestParameters() const override;
    void afterClear() override;
    QString GetFieldsSearch() override;
};
