/*
 * Registers the beneficiary service and reads a contract's beneficiaries through the base class's
 * findListByParent, with the parent route "contrato" and the contract id. Whatever list or absence
 * that call gives is returned unchanged.
 */
#include "App.Service.BeneficiarioDependenteContrato.h"

#include "Common.Dto.BeneficiarioDependenteContrato.h"

ZUNTA_REGISTER_SERVICE(TBeneficiarioDependenteContratoService)

TBeneficiarioDependenteContratoService::TBeneficiarioDependenteContratoService()
    : TBaseService(QStringLiteral("TBeneficiarioDependenteContratoService"))
{ }

std::optional<TObjectList<TBeneficiarioDependenteContratoDto>>
TBeneficiarioDependenteContratoService::fillBeneficiarioDependenteContrato(std::int64_t AIdContrato)
{
    return findListByParent<TBeneficiarioDependenteContratoDto>(QStringLiteral("contrato"),
                                                                AIdContrato);
}
