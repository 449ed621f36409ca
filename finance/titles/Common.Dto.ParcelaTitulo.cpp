/*
 * Defines the registered class of a title's instalment row.
 */
#include "Common.Dto.ParcelaTitulo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TParcelaTituloDto)
