/*
 * Pairs with the ZUNTA_CLASS line in the band DTO's header.
 */
#include "Common.Dto.FaixaComissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFaixaComissaoDto)
