/*
 * Holds the ZUNTA_DEFINE_CLASS definition for TPlanoPeriodoContratoEntity, declared in its header.
 */
#include "Common.Entity.PlanoPeriodoContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoPeriodoContratoEntity)
