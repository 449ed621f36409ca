/*
 * Out-of-line class-info definition for the stored contract member record.
 */
#include "Common.Entity.DependenteContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TDependenteContratoEntity)
