/*
 * Expands ZUNTA_DEFINE_CLASS for TDependentePlanoDto, using the class-info build header.
 */
#include "Common.Dto.DependentePlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TDependentePlanoDto)
