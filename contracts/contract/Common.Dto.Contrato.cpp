/*
 * Defines the class information of TContratoDto declared in its header.
 */
#include "Common.Dto.Contrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TContratoDto)
