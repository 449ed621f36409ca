/*
 * Expands ZUNTA_DEFINE_CLASS for TPlanoFilterClass, using the class-info build header.
 */
#include "Common.FilterClass.Plano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoFilterClass)
