/*
 * Pairs with the ZUNTA_CLASS line in the time-band DTO's header.
 */
#include "Common.Dto.FaixaHorarioComissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFaixaHorarioComissaoDto)
