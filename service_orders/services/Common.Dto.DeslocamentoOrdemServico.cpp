/*
 * Defines the class info of the trip listing DTO.
 */
#include "Common.Dto.DeslocamentoOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TDeslocamentoOrdemServicoDto)
