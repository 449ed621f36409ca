/*
 * Expands ZUNTA_DEFINE_CLASS for TServicoDependentePlanoEntity, using the class-info build header.
 */
#include "Common.Entity.ServicoDependentePlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoDependentePlanoEntity)
