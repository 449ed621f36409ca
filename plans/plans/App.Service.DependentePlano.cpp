/*
 * Reads a plan's allowed dependents from the server. The one call builds the path from the plan id
 * and returns the first page.
 */
#include "App.Service.DependentePlano.h"

#include "Common.Dto.DependentePlano.h"

ZUNTA_REGISTER_SERVICE(TDependentePlanoService)

TDependentePlanoService::TDependentePlanoService()
    : TBaseService(QStringLiteral("TDependentePlanoService"))
{ }

std::optional<TObjectList<TDependentePlanoDto>>
TDependentePlanoService::fillDependentePlano(std::int64_t AIdPlano)
{
    // The id becomes plain decimal text, as in "/plano/42".
    return findFirstPageOf<TDependentePlanoDto>(QStringLiteral("/plano/")
                                                + QString::number(AIdPlano));
}
