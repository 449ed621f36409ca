/*
 * Defines the class info of the stored services block entity.
 */
#include "Common.Entity.ServicoOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoOrdemServicoEntity)
