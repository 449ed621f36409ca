/*
 * Expands the class-info definition macro for TBairroDto, the neighbourhood DTO.
 */
#include "Common.Dto.Bairro.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TBairroDto)
