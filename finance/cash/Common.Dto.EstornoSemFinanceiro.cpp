/*
 * Holds the single ZUNTA_DEFINE_CLASS expansion for the header's TEstornoSemFinanceiroDto.
 */
#include "Common.Dto.EstornoSemFinanceiro.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEstornoSemFinanceiroDto)
