/*
 * Defines, through ZUNTA_DEFINE_CLASS, the class declared for the commission model body
 * TModeloComissaoEntity.
 */
#include "Common.Entity.ModeloComissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TModeloComissaoEntity)
