/*
 * Registers the city presenter with columns NOME, sized 100, and UF, sized 2.
 */
#include "App.Presenter.Municipio.h"

ZUNTA_REGISTER_PRESENTER(TMunicipioPresenter)

TMunicipioPresenter::TMunicipioPresenter()
    : TCadastroPresenterOf(QStringLiteral("TMunicipioPresenter"), { { "NOME", 100 }, { "UF", 2 } })
{ }
