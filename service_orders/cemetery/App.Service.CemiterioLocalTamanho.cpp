/*
 * Service for plot sizes; it adds nothing to the base service.
 */
#include "App.Service.CemiterioLocalTamanho.h"

ZUNTA_REGISTER_SERVICE(TCemiterioLocalTamanhoService)

TCemiterioLocalTamanhoService::TCemiterioLocalTamanhoService()
    : TBaseService(QStringLiteral("TCemiterioLocalTamanhoService"))
{ }
