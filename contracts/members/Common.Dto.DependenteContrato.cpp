/*
 * Out-of-line class-info definition for the contract member row of the member list.
 */
#include "Common.Dto.DependenteContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TDependenteContratoDto)
