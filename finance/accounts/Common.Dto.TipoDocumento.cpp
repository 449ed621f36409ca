/*
 * Supplies the class definition that TTipoDocumentoDto's ZUNTA_CLASS declaration calls for.
 */
#include "Common.Dto.TipoDocumento.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TTipoDocumentoDto)
