/*
 * Defines, through the project's class macro, the entity its header declares.
 */
#include "Common.Entity.FinanceiroOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFinanceiroOrdemServicoEntity)
