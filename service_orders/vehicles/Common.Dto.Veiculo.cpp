/*
 * Pairs the ZUNTA_CLASS line of TVeiculoDto with its definition macro.
 */
#include "Common.Dto.Veiculo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TVeiculoDto)
