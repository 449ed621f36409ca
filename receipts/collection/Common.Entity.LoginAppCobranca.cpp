/*
 * Defines the class entry for the collectors' application login record declared in its header.
 */
#include "Common.Entity.LoginAppCobranca.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TLoginAppCobrancaEntity)
