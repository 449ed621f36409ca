/*
 * Registers the receipt screen's presenter and hands its base the class's own name.
 */
#include "App.Presenter.RecebimentoContrato.h"

ZUNTA_REGISTER_PRESENTER(TRecebimentoContratoPresenter)

TRecebimentoContratoPresenter::TRecebimentoContratoPresenter()
    : TAcaoPresenterOf(QStringLiteral("TRecebimentoContratoPresenter"))
{ }
