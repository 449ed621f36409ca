/*
 * Out-of-line class-info definition for the member additional-service row.
 */
#include "Common.Dto.ServicoDependente.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoDependenteDto)
