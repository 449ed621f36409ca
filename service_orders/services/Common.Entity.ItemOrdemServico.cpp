/*
 * Defines the class info of the stored service item entity.
 */
#include "Common.Entity.ItemOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TItemOrdemServicoEntity)
