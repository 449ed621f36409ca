/*
 * Defines the class info of the service entity.
 */
#include "Common.Entity.Servico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoEntity)
