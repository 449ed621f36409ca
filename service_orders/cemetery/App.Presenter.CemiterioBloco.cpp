/*
 * Registers the block presenter with its list columns: description, street id and street text.
 */
#include "App.Presenter.CemiterioBloco.h"

ZUNTA_REGISTER_PRESENTER(TCemiterioBlocoPresenter)

TCemiterioBlocoPresenter::TCemiterioBlocoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TCemiterioBlocoPresenter"),
                           { { "DESCRICAO", 20 }, { "ID_CEMITERIO_RUA" }, { "RUA", 20 } })
{ }
