/*
 * Defines the class info of the stock DTO.
 */
#include "Common.Dto.Servico.Estoque.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoEstoqueDto)
