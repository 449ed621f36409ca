/*
 * Registers the agreement service under its class name; it adds no calls of its own.
 */
#include "App.Service.Convenio.h"

ZUNTA_REGISTER_SERVICE(TConvenioService)

TConvenioService::TConvenioService()
    : TBaseService(QStringLiteral("TConvenioService"))
{ }
