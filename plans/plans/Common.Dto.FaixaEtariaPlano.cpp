/*
 * Supplies the ZUNTA_DEFINE_CLASS expansion for TFaixaEtariaPlanoDto, declared in its header.
 */
#include "Common.Dto.FaixaEtariaPlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFaixaEtariaPlanoDto)
