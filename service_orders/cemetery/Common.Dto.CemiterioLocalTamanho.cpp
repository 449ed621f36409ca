/*
 * Defines the class info that ZUNTA_CLASS declares for the plot-size row.
 */
#include "Common.Dto.CemiterioLocalTamanho.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioLocalTamanhoDto)
