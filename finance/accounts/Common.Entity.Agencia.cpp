/*
 * Supplies the class definition that TAgenciaEntity's ZUNTA_CLASS declaration calls for.
 */
#include "Common.Entity.Agencia.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TAgenciaEntity)
