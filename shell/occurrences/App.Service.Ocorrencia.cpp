/*
 * Registers the occurrence service. Each request's timeout is set after the base's preparation, so
 * it stays.
 */
#include "App.Service.Ocorrencia.h"

ZUNTA_REGISTER_SERVICE(TOcorrenciaService)

TOcorrenciaService::TOcorrenciaService()
    : TBaseService(QStringLiteral("TOcorrenciaService"))
{ }

void TOcorrenciaService::BeforeRequest()
{
    TBaseService::BeforeRequest();
    SetTimeOut(OcorrenciaTimeOut);
}
