/*
 * Defines the class info of the services block listing DTO.
 */
#include "Common.Dto.ServicoOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoOrdemServicoDto)
