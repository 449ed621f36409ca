/*
 * Defines the class info of the value DTO.
 */
#include "Common.Dto.ValorServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TValorServicoDto)
