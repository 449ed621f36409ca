/*
 * Expands the class-info definition macro for TMunicipioDto, the city DTO.
 */
#include "Common.Dto.Municipio.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TMunicipioDto)
