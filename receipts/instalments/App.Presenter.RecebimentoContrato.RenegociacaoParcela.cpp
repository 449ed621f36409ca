#include "App.Presenter.RecebimentoContrato.RenegociacaoParcela.h"

namespace RecebimentoContrato {

// Not registered by name: the renegotiation list window's presenter holds the name.
TRenegociacaoParcelaPresenter::TRenegociacaoParcelaPresenter()
    : TParcelaListaPresenter(QStringLiteral("TRenegociacaoParcelaPresenter"))
{ }

} // namespace RecebimentoContrato
