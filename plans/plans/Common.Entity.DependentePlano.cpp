/*
 * Supplies the ZUNTA_DEFINE_CLASS expansion for TDependentePlanoEntity, declared in its header.
 */
#include "Common.Entity.DependentePlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TDependentePlanoEntity)
