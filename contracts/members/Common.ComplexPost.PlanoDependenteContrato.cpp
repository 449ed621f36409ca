/*
 * Out-of-line class-info definition for the member-plan link as the contract save sends it.
 */
#include "Common.ComplexPost.PlanoDependenteContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoDependenteContratoComplexPost)
