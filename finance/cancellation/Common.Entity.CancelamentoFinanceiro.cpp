/*
 * Supplies the class definition that TCancelamentoFinanceiroEntity's ZUNTA_CLASS declaration calls
 * for.
 */
#include "Common.Entity.CancelamentoFinanceiro.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCancelamentoFinanceiroEntity)
