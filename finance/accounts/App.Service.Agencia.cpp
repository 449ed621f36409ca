/*
 * Registers the branch service and gives its base the name TAgenciaService.
 */
#include "App.Service.Agencia.h"

ZUNTA_REGISTER_SERVICE(TAgenciaService)

TAgenciaService::TAgenciaService()
    : TBaseService(QStringLiteral("TAgenciaService"))
{ }
