/*
 * Defines, through ZUNTA_DEFINE_CLASS, the class declared for the commission band body
 * TFaixaComissaoEntity.
 */
#include "Common.Entity.FaixaComissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFaixaComissaoEntity)
