/*
 * Registers the message-template presenter under its class name and gives the base four column
 * entries: description, body, message type code and message type name.
 */
#include "App.Presenter.Mensagem.h"

ZUNTA_REGISTER_PRESENTER(TMensagemPresenter)

TMensagemPresenter::TMensagemPresenter()
    : TCadastroPresenterOf(QStringLiteral("TMensagemPresenter"),
                           { { "DESCRICAO", 100 },
                             { "CORPO_MENSAGEM", 1000 },
                             { "CODIGO_TIPO_MENSAGEM", 10 },
                             { "TIPO_MENSAGEM", 100 } })
{ }
