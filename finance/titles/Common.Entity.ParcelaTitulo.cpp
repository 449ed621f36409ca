/*
 * Defines the registered class of a title's instalment.
 */
#include "Common.Entity.ParcelaTitulo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TParcelaTituloEntity)
