/*
 * Builds the reason presenter under its class name and gives the base the four columns of the
 * reason rows, starting with the reason type's list entry.
 */
#include "App.Presenter.Motivo.h"

ZUNTA_REGISTER_PRESENTER(TMotivoPresenter)

TMotivoPresenter::TMotivoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TMotivoPresenter"),
                           { { "LISTA_TIPO_MOTIVO", 0, "0000000000" },
                             { "DESCRICAO", 150 },
                             { "CODIGO_TIPO_MOTIVO", 10 },
                             { "TIPO_MOTIVO", 100 } })
{ }
