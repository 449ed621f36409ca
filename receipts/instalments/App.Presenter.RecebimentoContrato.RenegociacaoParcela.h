#pragma once

#include "App.Base.Presenter.ParcelaLista.h"

// The receipt screen's list of instalments to be renegotiated; the renegotiation list window has
// a presenter of the same name, hence the namespace.
namespace RecebimentoContrato {

class TRenegociacaoParcelaPresenter final : public TParcelaListaPresenter
{
public:
    TRenegociacaoParcelaPresenter();

    // The sum of the instalments' values; 0 for an empty list.
    double GetTotalRenegociacaoParcela() { return totalValorParcela(); }
};

} // namespace RecebimentoContrato
