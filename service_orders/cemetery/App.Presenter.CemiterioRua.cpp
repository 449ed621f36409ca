/*
 * Registers the street presenter with its description and company id columns.
 */
#include "App.Presenter.CemiterioRua.h"

ZUNTA_REGISTER_PRESENTER(TCemiterioRuaPresenter)

TCemiterioRuaPresenter::TCemiterioRuaPresenter()
    : TCadastroPresenterOf(QStringLiteral("TCemiterioRuaPresenter"),
                           { { "DESCRICAO", 100 }, { "ID_EMPRESA" } })
{ }
