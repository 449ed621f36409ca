#pragma once

#include "App.Base.Presenter.ParcelaLista.h"

// The receipt screen's list of instalments to be waived (bonified) in the settlement.
class TBonificacaoFinanceiraPresenter final : public TParcelaListaPresenter
{
public:
    TBonificacaoFinanceiraPresenter();

    // The sum of the instalments' values; 0 for an empty list.
    double GetTotalBonificacaoFinanceira() { return totalValorParcela(); }
};
