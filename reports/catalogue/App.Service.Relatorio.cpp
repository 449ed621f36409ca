/*
 * Registers the catalogue service and gives its base the class name.
 */
#include "App.Service.Relatorio.h"

ZUNTA_REGISTER_SERVICE(TRelatorioService)

TRelatorioService::TRelatorioService()
    : TBaseService(QStringLiteral("TRelatorioService"))
{ }
