/*
 * Builds the reason service, which the base names after its class.
 */
#include "App.Service.Motivo.h"

ZUNTA_REGISTER_SERVICE(TMotivoService)

TMotivoService::TMotivoService()
    : TBaseService(QStringLiteral("TMotivoService"))
{ }
