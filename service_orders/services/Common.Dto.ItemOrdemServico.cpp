/*
 * Defines the class info of the service item listing DTO.
 */
#include "Common.Dto.ItemOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TItemOrdemServicoDto)
