/*
 * Holds the ZUNTA_DEFINE_CLASS definition for TPeriodoContratoDto, declared in its header.
 */
#include "Common.Dto.PeriodoContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPeriodoContratoDto)
