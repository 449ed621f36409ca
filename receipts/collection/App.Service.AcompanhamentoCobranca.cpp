/*
 * Registers the follow-up service by name; it adds no calls.
 */
#include "App.Service.AcompanhamentoCobranca.h"

ZUNTA_REGISTER_SERVICE(TAcompanhamentoCobrancaService)

TAcompanhamentoCobrancaService::TAcompanhamentoCobrancaService()
    : TBaseService(QStringLiteral("TAcompanhamentoCobrancaService"))
{ }
