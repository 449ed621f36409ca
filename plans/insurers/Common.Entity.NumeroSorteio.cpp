/*
 * Pairs the header's ZUNTA_CLASS with its definition for the draw-number entity.
 */
#include "Common.Entity.NumeroSorteio.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TNumeroSorteioEntity)
