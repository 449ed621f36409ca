/*
 * Defines the class information of TContratoEntity declared in its header.
 */
#include "Common.Entity.Contrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TContratoEntity)
