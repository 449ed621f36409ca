/*
 * Registers the class information declared by ZUNTA_CLASS for the quick-settlement instalment row.
 */
#include "Common.Dto.ParcelaBaixaSimplificada.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TParcelaBaixaSimplificadaDto)
