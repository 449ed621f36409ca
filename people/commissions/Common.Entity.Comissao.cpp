/*
 * Defines, through ZUNTA_DEFINE_CLASS, the class declared for the commission table body
 * TComissaoEntity.
 */
#include "Common.Entity.Comissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TComissaoEntity)
