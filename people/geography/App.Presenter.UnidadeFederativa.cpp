/*
 * Registers the state presenter with columns NOME, sized 50, and SIGLA, sized 2.
 */
#include "App.Presenter.UnidadeFederativa.h"

ZUNTA_REGISTER_PRESENTER(TUnidadeFederativaPresenter)

TUnidadeFederativaPresenter::TUnidadeFederativaPresenter()
    : TCadastroPresenterOf(QStringLiteral("TUnidadeFederativaPresenter"),
                           { { "NOME", 50 }, { "SIGLA", 2 } })
{ }
