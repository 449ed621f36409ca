/*
 * Out-of-line class-info definition for the stored member additional-service record.
 */
#include "Common.Entity.ServicoDependente.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoDependenteEntity)
