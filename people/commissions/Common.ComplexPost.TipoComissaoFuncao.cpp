/*
 * Clears a commission-type body: the base fields first, then its instalment bands and their
 * removal ids.
 */
#include "Common.ComplexPost.TipoComissaoFuncao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TTipoComissaoFuncaoComplexPost)

void TTipoComissaoFuncaoComplexPost::AfterClear()
{
    TTipoComissaoFuncaoEntity::AfterClear();
    EmptyList(FaixaParcelaTipoComissaos);
    EmptyList(RemoveFaixaParcelaTipoComissaos);
}
