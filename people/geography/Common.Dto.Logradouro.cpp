/*
 * Expands the class-info definition macro for TLogradouroDto, the street DTO.
 */
#include "Common.Dto.Logradouro.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TLogradouroDto)
