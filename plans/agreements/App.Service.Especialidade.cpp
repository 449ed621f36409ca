/*
 * Registers the specialty service under its class name; it adds no calls.
 */
#include "App.Service.Especialidade.h"

ZUNTA_REGISTER_SERVICE(TEspecialidadeService)

TEspecialidadeService::TEspecialidadeService()
    : TBaseService(QStringLiteral("TEspecialidadeService"))
{ }
