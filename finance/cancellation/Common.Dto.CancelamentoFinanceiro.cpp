/*
 * Supplies the class definition that TCancelamentoFinanceiroDto's ZUNTA_CLASS declaration calls
 * for.
 */
#include "Common.Dto.CancelamentoFinanceiro.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCancelamentoFinanceiroDto)
