/*
 * Pairs the header's ZUNTA_CLASS with its definition for the insurer-plan entity.
 */
#include "Common.Entity.PlanoSeguradora.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TPlanoSeguradoraEntity)
