/*
 * Defines the class information that ZUNTA_CLASS declares for TOrdemServicoDto.
 */
#include "Common.Dto.OrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TOrdemServicoDto)
