/*
 * Defines the class info that ZUNTA_CLASS declares for the street body.
 */
#include "Common.Entity.CemiterioRua.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioRuaEntity)
