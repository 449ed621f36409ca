/*
 * Holds the ZUNTA_DEFINE_CLASS expansion of TPlanoDto, with the class-info build header.
 */
#include "Common.Dto.Plano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoDto)
