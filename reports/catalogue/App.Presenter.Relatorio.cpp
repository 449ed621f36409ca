/*
 * Registers the catalogue presenter and passes its base the class name plus five column names,
 * four of them paired with a number and ARQUIVO alone.
 */
#include "App.Presenter.Relatorio.h"

ZUNTA_REGISTER_PRESENTER(TRelatorioPresenter)

TRelatorioPresenter::TRelatorioPresenter()
    : TCadastroPresenterOf(QStringLiteral("TRelatorioPresenter"),
                           { { "DESCRICAO_USUARIO", 100 },
                             { "TIPO", 100 },
                             { "DESCRICAO", 200 },
                             { "CLASSE", 200 },
                             { "ARQUIVO" } })
{ }
