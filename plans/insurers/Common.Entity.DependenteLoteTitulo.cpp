/*
 * Pairs the header's ZUNTA_CLASS with its definition for the batch-member entity.
 */
#include "Common.Entity.DependenteLoteTitulo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TDependenteLoteTituloEntity)
