/*
 * Holds the ZUNTA_DEFINE_CLASS definition for TPlanoPeriodoContratoDto, declared in its header.
 */
#include "Common.Dto.PlanoPeriodoContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoPeriodoContratoDto)
