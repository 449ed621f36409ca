/*
 * Expands the class-info definition macro for TUnidadeFederativaEntity, a state record.
 */
#include "Common.Entity.UnidadeFederativa.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TUnidadeFederativaEntity)
