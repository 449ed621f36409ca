/*
 * Defines the class info that ZUNTA_CLASS declares for the plot row.
 */
#include "Common.Dto.CemiterioLocal.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioLocalDto)
