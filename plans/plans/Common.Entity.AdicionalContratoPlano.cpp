/*
 * Expands ZUNTA_DEFINE_CLASS for TAdicionalContratoPlanoEntity, using the class-info build header.
 */
#include "Common.Entity.AdicionalContratoPlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TAdicionalContratoPlanoEntity)
