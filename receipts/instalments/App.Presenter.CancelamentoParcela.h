#pragma once

#include "App.Base.Presenter.ParcelaLista.h"

// The receipt screen's list of instalments to be cancelled in the settlement.
class TCancelamentoParcelaPresenter final : public TParcelaListaPresenter
{
public:
    TCancelamentoParcelaPresenter();

    // The sum of the instalments' values; 0 for an empty list.
    double GetTotalCancelamentoParcela() { return totalValorParcela(); }
};
