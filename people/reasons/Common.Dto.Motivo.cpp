/*
 * Defines the class information for the reason row declared in the header.
 */
#include "Common.Dto.Motivo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TMotivoDto)
