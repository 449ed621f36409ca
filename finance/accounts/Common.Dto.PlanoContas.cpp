/*
 * Supplies the class definition that TPlanoContasDto's ZUNTA_CLASS declaration calls for.
 */
#include "Common.Dto.PlanoContas.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoContasDto)
