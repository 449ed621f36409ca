/*
 * Registers the reversal service under its class name; it adds no calls of its own.
 */
#include "App.Service.EstornoMovimentacaoFinanceira.h"

ZUNTA_REGISTER_SERVICE(TEstornoMovimentacaoFinanceiraService)

TEstornoMovimentacaoFinanceiraService::TEstornoMovimentacaoFinanceiraService()
    : TBaseService(QStringLiteral("TEstornoMovimentacaoFinanceiraService"))
{ }
