/*
 * Registers the draw-number service under its class name.
 */
#include "App.Service.NumeroSorteio.h"

ZUNTA_REGISTER_SERVICE(TNumeroSorteioService)

TNumeroSorteioService::TNumeroSorteioService()
    : TBaseService(QStringLiteral("TNumeroSorteioService"))
{ }
