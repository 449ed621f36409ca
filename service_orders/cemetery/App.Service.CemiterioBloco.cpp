/*
 * Service for blocks; it adds nothing to the base service.
 */
#include "App.Service.CemiterioBloco.h"

ZUNTA_REGISTER_SERVICE(TCemiterioBlocoService)

TCemiterioBlocoService::TCemiterioBlocoService()
    : TBaseService(QStringLiteral("TCemiterioBlocoService"))
{ }
