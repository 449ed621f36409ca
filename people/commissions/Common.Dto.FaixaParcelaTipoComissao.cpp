/*
 * Pairs with the ZUNTA_CLASS line in the instalment-band DTO's header.
 */
#include "Common.Dto.FaixaParcelaTipoComissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFaixaParcelaTipoComissaoDto)
