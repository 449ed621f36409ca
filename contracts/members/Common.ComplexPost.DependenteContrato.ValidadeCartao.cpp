/*
 * Out-of-line class-info definition for the member-card renewal post declared in its header.
 */
#include "Common.ComplexPost.DependenteContrato.ValidadeCartao.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TValidadeCartaoDependenteContratoComplexPost)
