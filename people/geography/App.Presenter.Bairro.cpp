/*
 * Registers the neighbourhood presenter, giving its base three columns, each with a size:
 * neighbourhood and city 100, state 2.
 */
#include "App.Presenter.Bairro.h"

ZUNTA_REGISTER_PRESENTER(TBairroPresenter)

TBairroPresenter::TBairroPresenter()
    : TCadastroPresenterOf(QStringLiteral("TBairroPresenter"),
                           { { "BAIRRO", 100 }, { "MUNICIPIO", 100 }, { "UF", 2 } })
{ }
