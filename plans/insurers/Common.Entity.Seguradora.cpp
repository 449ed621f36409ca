/*
 * Pairs the header's ZUNTA_CLASS with its definition for the insurer entity.
 */
#include "Common.Entity.Seguradora.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TSeguradoraEntity)
