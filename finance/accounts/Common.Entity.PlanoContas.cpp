/*
 * Supplies the class definition that TPlanoContasEntity's ZUNTA_CLASS declaration calls for.
 */
#include "Common.Entity.PlanoContas.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoContasEntity)
