/*
 * Defines, through ZUNTA_DEFINE_CLASS, the class declared for the commission function body
 * TComissaoFuncaoEntity.
 */
#include "Common.Entity.ComissaoFuncao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TComissaoFuncaoEntity)
