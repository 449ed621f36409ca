/*
 * Pairs the header's ZUNTA_CLASS with its definition for the insurer DTO.
 */
#include "Common.Dto.Seguradora.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TSeguradoraDto)
