/*
 * Passes the bonus list presenter's own class name to its base; its list behaviour comes from
 * TParcelaListaPresenter.
 */
#include "App.Presenter.BonificacaoFinanceira.h"

ZUNTA_REGISTER_PRESENTER(TBonificacaoFinanceiraPresenter)

TBonificacaoFinanceiraPresenter::TBonificacaoFinanceiraPresenter()
    : TParcelaListaPresenter(QStringLiteral("TBonificacaoFinanceiraPresenter"))
{ }
