/*
 * Supplies the class definition that TAgenciaDto's ZUNTA_CLASS declaration calls for.
 */
#include "Common.Dto.Agencia.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TAgenciaDto)
