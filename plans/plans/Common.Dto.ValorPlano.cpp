/*
 * Supplies the ZUNTA_DEFINE_CLASS expansion for TValorPlanoDto, declared in its header.
 */
#include "Common.Dto.ValorPlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TValorPlanoDto)
