/*
 * Presenter of the system lists. Its columns CODIGO, DESCRICAO and TIPO are the names the row
 * adapter shows.
 */
#include "App.Presenter.ListaSistema.h"

ZUNTA_REGISTER_PRESENTER(TListaSistemaPresenter)

TListaSistemaPresenter::TListaSistemaPresenter()
    : TCadastroPresenterOf(QStringLiteral("TListaSistemaPresenter"),
                           { { "CODIGO", 20 }, { "DESCRICAO", 100 }, { "TIPO", 50 } })
{ }
