/*
 * Defines the class info that ZUNTA_CLASS declares for the plot-size body.
 */
#include "Common.Entity.CemiterioLocalTamanho.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioLocalTamanhoEntity)
