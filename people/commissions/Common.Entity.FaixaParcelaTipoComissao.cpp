/*
 * Defines, through ZUNTA_DEFINE_CLASS, the class declared for the instalment band body
 * TFaixaParcelaTipoComissaoEntity.
 */
#include "Common.Entity.FaixaParcelaTipoComissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFaixaParcelaTipoComissaoEntity)
