/*
 * Reads the extra services of a plan's dependents from the server. The call takes the plan id, not
 * a dependent id, and returns the first page of rows.
 */
#include "App.Service.ServicoDependentePlano.h"

#include "Common.Dto.ServicoDependentePlano.h"

ZUNTA_REGISTER_SERVICE(TServicoDependentePlanoService)

TServicoDependentePlanoService::TServicoDependentePlanoService()
    : TBaseService(QStringLiteral("TServicoDependentePlanoService"))
{ }

std::optional<TObjectList<TServicoDependentePlanoDto>>
TServicoDependentePlanoService::fillServicoDependentePlano(std::int64_t AIdPlano)
{
    // The id becomes plain decimal text, as in "/plano/42".
    return findFirstPageOf<TServicoDependentePlanoDto>(QStringLiteral("/plano/")
                                                       + QString::number(AIdPlano));
}
