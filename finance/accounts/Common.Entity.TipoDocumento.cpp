/*
 * Supplies the class definition that TTipoDocumentoEntity's ZUNTA_CLASS declaration calls for.
 */
#include "Common.Entity.TipoDocumento.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TTipoDocumentoEntity)
