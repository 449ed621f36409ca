/*
 * Registers the message-template service, naming it to its base by class name.
 */
#include "App.Service.Mensagem.h"

ZUNTA_REGISTER_SERVICE(TMensagemService)

TMensagemService::TMensagemService()
    : TBaseService(QStringLiteral("TMensagemService"))
{ }
