/*
 * Registers the draw-number presenter with its two list columns.
 */
#include "App.Presenter.NumeroSorteio.h"

ZUNTA_REGISTER_PRESENTER(TNumeroSorteioPresenter)

TNumeroSorteioPresenter::TNumeroSorteioPresenter()
    : TCadastroPresenterOf(QStringLiteral("TNumeroSorteioPresenter"),
                           { { "NUMERO", 30 }, { "LOTE_DISTRIBUICAO", 0, "0000" } })
{ }
