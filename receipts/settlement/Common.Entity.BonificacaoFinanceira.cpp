/*
 * Defines the class info of the back end's waived-instalment record.
 */
#include "Common.Entity.BonificacaoFinanceira.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TBonificacaoFinanceiraEntity)
