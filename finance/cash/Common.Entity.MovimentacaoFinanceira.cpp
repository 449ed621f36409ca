/*
 * Holds the single ZUNTA_DEFINE_CLASS expansion for TMovimentacaoFinanceiraEntity.
 */
#include "Common.Entity.MovimentacaoFinanceira.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TMovimentacaoFinanceiraEntity)
