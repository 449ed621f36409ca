/*
 * Defines, through the project's class macro, the DTO its header declares.
 */
#include "Common.Dto.FinanceiroOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFinanceiroOrdemServicoDto)
