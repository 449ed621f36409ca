/*
 * Pairs with the ZUNTA_CLASS line in the model DTO's header.
 */
#include "Common.Dto.ModeloComissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TModeloComissaoDto)
