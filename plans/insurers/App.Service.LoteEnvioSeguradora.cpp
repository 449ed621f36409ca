/*
 * Registers the send-batch service under its class name.
 */
#include "App.Service.LoteEnvioSeguradora.h"

ZUNTA_REGISTER_SERVICE(TLoteEnvioSeguradoraService)

TLoteEnvioSeguradoraService::TLoteEnvioSeguradoraService()
    : TBaseService(QStringLiteral("TLoteEnvioSeguradoraService"))
{ }
