/*
 * Holds the ZUNTA_DEFINE_CLASS definition for TPeriodoContratoEntity, declared in its header.
 */
#include "Common.Entity.PeriodoContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPeriodoContratoEntity)
