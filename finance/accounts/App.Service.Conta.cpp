/*
 * Registers the account service and gives its base the name TContaService.
 */
#include "App.Service.Conta.h"

ZUNTA_REGISTER_SERVICE(TContaService)

TContaService::TContaService()
    : TBaseService(QStringLiteral("TContaService"))
{ }
