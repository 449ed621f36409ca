/*
 * Defines the class info of the service DTO.
 */
#include "Common.Dto.Servico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoDto)
