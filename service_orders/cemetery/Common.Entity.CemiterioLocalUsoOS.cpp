/*
 * Defines the class info that ZUNTA_CLASS declares for the plot-order link.
 */
#include "Common.Entity.CemiterioLocalUsoOS.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioLocalUsoOSEntity)
