/*
 * Defines the class info that ZUNTA_CLASS declares for the plot-use row.
 */
#include "Common.Dto.CemiterioLocalUso.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioLocalUsoDto)
