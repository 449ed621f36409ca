/*
 * Registers the bank presenter with its list columns: the name and the code formatted "000".
 */
#include "App.Presenter.Banco.h"

ZUNTA_REGISTER_PRESENTER(TBancoPresenter)

TBancoPresenter::TBancoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TBancoPresenter"),
                           { { "NOME", 100 }, { "CODIGO", 0, "000" } })
{ }
