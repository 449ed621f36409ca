/*
 * Defines, through ZUNTA_DEFINE_CLASS, the class declared for the commission type body
 * TTipoComissaoFuncaoEntity.
 */
#include "Common.Entity.TipoComissaoFuncao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TTipoComissaoFuncaoEntity)
