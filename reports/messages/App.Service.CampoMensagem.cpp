/*
 * Registers the message-field service, naming it to its base by class name.
 */
#include "App.Service.CampoMensagem.h"

ZUNTA_REGISTER_SERVICE(TCampoMensagemService)

TCampoMensagemService::TCampoMensagemService()
    : TBaseService(QStringLiteral("TCampoMensagemService"))
{ }
