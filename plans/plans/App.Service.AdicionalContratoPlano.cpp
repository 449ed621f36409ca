/*
 * Reads a plan's contract add-ons from the server. The service registers itself, and its one call
 * asks for the plan's rows under the add-on resource.
 */
#include "App.Service.AdicionalContratoPlano.h"

#include "Common.Dto.AdicionalContratoPlano.h"

ZUNTA_REGISTER_SERVICE(TAdicionalContratoPlanoService)

TAdicionalContratoPlanoService::TAdicionalContratoPlanoService()
    : TBaseService(QStringLiteral("TAdicionalContratoPlanoService"))
{ }

std::optional<TObjectList<TAdicionalContratoPlanoDto>>
TAdicionalContratoPlanoService::fillAdicionalContratoPlano(std::int64_t AIdPlano)
{
    // The id is written as plain decimal text, so plan 42 asks for "/plano/42".
    return findFirstPageOf<TAdicionalContratoPlanoDto>(QStringLiteral("/plano/")
                                                       + QString::number(AIdPlano));
}
