/*
 * Out-of-line class-info definition for the stored member-plan link record.
 */
#include "Common.Entity.PlanoDependenteContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoDependenteContratoEntity)
