/*
 * Defines, through ZUNTA_DEFINE_CLASS, the class declared for the time band body
 * TFaixaHorarioComissaoEntity.
 */
#include "Common.Entity.FaixaHorarioComissao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TFaixaHorarioComissaoEntity)
