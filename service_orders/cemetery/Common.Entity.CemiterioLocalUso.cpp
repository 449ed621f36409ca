/*
 * Defines the class info that ZUNTA_CLASS declares for the plot-use body.
 */
#include "Common.Entity.CemiterioLocalUso.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioLocalUsoEntity)
