/*
 * Defines the class info that ZUNTA_CLASS declares for the plot body.
 */
#include "Common.Entity.CemiterioLocal.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioLocalEntity)
