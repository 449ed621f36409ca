/*
 * Holds the single ZUNTA_DEFINE_CLASS expansion for TEstornoMovimentacaoFinanceiraEntity.
 */
#include "Common.Entity.EstornoMovimentacaoFinanceira.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEstornoMovimentacaoFinanceiraEntity)
