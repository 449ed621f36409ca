/*
 * Pairs the header's ZUNTA_CLASS with its definition for the draw-number DTO.
 */
#include "Common.Dto.NumeroSorteio.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TNumeroSorteioDto)
