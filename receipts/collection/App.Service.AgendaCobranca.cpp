/*
 * Registers the schedule service by name; it adds no calls.
 */
#include "App.Service.AgendaCobranca.h"

ZUNTA_REGISTER_SERVICE(TAgendaCobrancaService)

TAgendaCobrancaService::TAgendaCobrancaService()
    : TBaseService(QStringLiteral("TAgendaCobrancaService"))
{ }
