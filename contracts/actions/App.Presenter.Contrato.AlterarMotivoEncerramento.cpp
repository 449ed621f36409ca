/*
 * Only builds the closing-reason presenter, passing its class name to the action base; nothing
 * else.
 */
#include "App.Presenter.Contrato.AlterarMotivoEncerramento.h"

ZUNTA_REGISTER_PRESENTER(TAlterarMotivoEncerramentoContratoPresenter)

TAlterarMotivoEncerramentoContratoPresenter::TAlterarMotivoEncerramentoContratoPresenter()
    : TAcaoPresenterOf(QStringLiteral("TAlterarMotivoEncerramentoContratoPresenter"))
{ }
