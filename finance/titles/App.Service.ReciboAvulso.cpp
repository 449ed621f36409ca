/*
 * Registers the stand-alone receipt service, which adds no calls to the base's.
 */
#include "App.Service.ReciboAvulso.h"

ZUNTA_REGISTER_SERVICE(TReciboAvulsoService)

TReciboAvulsoService::TReciboAvulsoService()
    : TBaseService(QStringLiteral("TReciboAvulsoService"))
{ }
