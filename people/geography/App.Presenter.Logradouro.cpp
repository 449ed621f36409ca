/*
 * Registers the street presenter, giving its base five columns, each with a size: street,
 * neighbourhood and city 100, state 2, postal code 8.
 */
#include "App.Presenter.Logradouro.h"

ZUNTA_REGISTER_PRESENTER(TLogradouroPresenter)

TLogradouroPresenter::TLogradouroPresenter()
    : TCadastroPresenterOf(QStringLiteral("TLogradouroPresenter"),
                           { { "LOGRADOURO", 100 },
                             { "BAIRRO", 100 },
                             { "MUNICIPIO", 100 },
                             { "UF", 2 },
                             { "CEP", 8 } })
{ }
