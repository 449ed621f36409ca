/*
 * Supplies the ZUNTA_DEFINE_CLASS expansion for TServicoPlanoEntity, declared in its header.
 */
#include "Common.Entity.ServicoPlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoPlanoEntity)
