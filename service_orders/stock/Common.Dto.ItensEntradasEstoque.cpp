/*
 * Class registration for the stock entry item list DTO.
 */
#include "Common.Dto.ItensEntradasEstoque.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TItensEntradasEstoqueDto)
