/*
 * Passes the cancellation list presenter's class name to its base, which supplies the list.
 */
#include "App.Presenter.CancelamentoParcela.h"

ZUNTA_REGISTER_PRESENTER(TCancelamentoParcelaPresenter)

TCancelamentoParcelaPresenter::TCancelamentoParcelaPresenter()
    : TParcelaListaPresenter(QStringLiteral("TCancelamentoParcelaPresenter"))
{ }
