/*
 * Expands ZUNTA_DEFINE_CLASS for the service-order closing DTO, pairing the header's ZUNTA_CLASS.
 */
#include "Common.Dto.FechamentoOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFechamentoOrdemServicoDto)
