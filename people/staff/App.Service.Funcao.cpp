/*
 * Job function service, with no calls beyond those of TBaseService.
 */
#include "App.Service.Funcao.h"

ZUNTA_REGISTER_SERVICE(TFuncaoService)

TFuncaoService::TFuncaoService()
    : TBaseService(QStringLiteral("TFuncaoService"))
{ }
