/*
 * Only builds the holder-change presenter, naming it after its class.
 */
#include "App.Presenter.AtualizacaoTitular.h"

ZUNTA_REGISTER_PRESENTER(TAtualizacaoTitularPresenter)

TAtualizacaoTitularPresenter::TAtualizacaoTitularPresenter()
    : TAcaoPresenterOf(QStringLiteral("TAtualizacaoTitularPresenter"))
{ }
