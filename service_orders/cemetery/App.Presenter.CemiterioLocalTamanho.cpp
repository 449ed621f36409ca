/*
 * Registers the size presenter with two list columns, the description and the quantity.
 */
#include "App.Presenter.CemiterioLocalTamanho.h"

ZUNTA_REGISTER_PRESENTER(TCemiterioLocalTamanhoPresenter)

TCemiterioLocalTamanhoPresenter::TCemiterioLocalTamanhoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TCemiterioLocalTamanhoPresenter"),
                           { { "DESCRICAO", 100 }, { "QUANTIDADE" } })
{ }
