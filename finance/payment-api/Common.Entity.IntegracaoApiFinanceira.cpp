/*
 * Holds the class-registration macro for the payment-API integration entity declared in its
 * header.
 */
#include "Common.Entity.IntegracaoApiFinanceira.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TIntegracaoApiFinanceiraEntity)
