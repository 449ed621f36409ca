/*
 * Reads a plan's sellers from the server. The one call asks by plan id and returns the first page.
 */
#include "App.Service.VendedorPlano.h"

#include "Common.Dto.VendedorPlano.h"

ZUNTA_REGISTER_SERVICE(TVendedorPlanoService)

TVendedorPlanoService::TVendedorPlanoService()
    : TBaseService(QStringLiteral("TVendedorPlanoService"))
{ }

std::optional<TObjectList<TVendedorPlanoDto>>
TVendedorPlanoService::fillVendedorPlano(std::int64_t AIdPlano)
{
    // The id becomes plain decimal text, as in "/plano/42".
    return findFirstPageOf<TVendedorPlanoDto>(QStringLiteral("/plano/")
                                              + QString::number(AIdPlano));
}
