/*
 * Registers the message-field presenter under its class name and gives it DESCRICAO and
 * ALIAS_CAMPO column entries; its one query asks the field service for an unfiltered page.
 */
#include "App.Presenter.CampoMensagem.h"

ZUNTA_REGISTER_PRESENTER(TCampoMensagemPresenter)

TCampoMensagemPresenter::TCampoMensagemPresenter()
    : TCadastroPresenterOf(QStringLiteral("TCampoMensagemPresenter"),
                           { { "DESCRICAO", 100 }, { "ALIAS_CAMPO", 50 } })
{ }

std::optional<TObjectList<TCampoMensagemDto>> TCampoMensagemPresenter::listarCamposMensagem()
{
    return service().findByFilter<TCampoMensagemDto>(QString(), QString(), 1, 100);
}
