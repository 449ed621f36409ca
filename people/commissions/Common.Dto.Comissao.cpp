/*
 * Pairs with the ZUNTA_CLASS line in the commission-table DTO's header.
 */
#include "Common.Dto.Comissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TComissaoDto)
