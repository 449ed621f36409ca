/*
 * Registers the specialty presenter, whose single grid column is the 200-character DESCRICAO.
 */
#include "App.Presenter.Especialidade.h"

ZUNTA_REGISTER_PRESENTER(TEspecialidadePresenter)

TEspecialidadePresenter::TEspecialidadePresenter()
    : TCadastroPresenterOf(QStringLiteral("TEspecialidadePresenter"), { { "DESCRICAO", 200 } })
{ }
