/*
 * Registers the plan-agreement service, which fetches the agreements linked to one plan.
 */
#include "App.Service.ConvenioPlano.h"

#include "Common.Dto.ConvenioPlano.h"

ZUNTA_REGISTER_SERVICE(TConvenioPlanoService)

TConvenioPlanoService::TConvenioPlanoService()
    : TBaseService(QStringLiteral("TConvenioPlanoService"))
{ }

std::optional<TObjectList<TConvenioPlanoDto>>
TConvenioPlanoService::fillConvenioPlano(std::int64_t AIdPlano)
{
    // The relative path is built from the id, so plan 42 gives "/plano/42".
    return findFirstPageOf<TConvenioPlanoDto>(QStringLiteral("/plano/")
                                              + QString::number(AIdPlano));
}
