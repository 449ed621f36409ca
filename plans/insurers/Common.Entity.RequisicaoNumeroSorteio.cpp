/*
 * Pairs the header's ZUNTA_CLASS with its definition for the draw-request entity.
 */
#include "Common.Entity.RequisicaoNumeroSorteio.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TRequisicaoNumeroSorteioEntity)
