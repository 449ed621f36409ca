/*
 * Defines the class information that ZUNTA_CLASS declares for TOrdemServicoEntity.
 */
#include "Common.Entity.OrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TOrdemServicoEntity)
