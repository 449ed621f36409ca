/*
 * Holds the ZUNTA_DEFINE_CLASS expansion of TFaixaEtariaPlanoEntity, with the class-info build
 * header.
 */
#include "Common.Entity.FaixaEtariaPlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFaixaEtariaPlanoEntity)
