/*
 * Registers the chart-of-accounts service and gives its base the name TPlanoContasService.
 */
#include "App.Service.PlanoContas.h"

ZUNTA_REGISTER_SERVICE(TPlanoContasService)

TPlanoContasService::TPlanoContasService()
    : TBaseService(QStringLiteral("TPlanoContasService"))
{ }
