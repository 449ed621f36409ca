/*
 * Defines the class info that ZUNTA_CLASS declares for the plot filter.
 */
#include "Common.FilterClass.CemiterioLocal.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioLocalFilterClass)
