/*
 * Out-of-line class-info definition for the beneficiary row of the beneficiary list.
 */
#include "Common.Dto.BeneficiarioDependenteContrato.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TBeneficiarioDependenteContratoDto)
