/*
 * Reads a plan's price history from the server, first page only, by plan id.
 */
#include "App.Service.ValorPlano.h"

#include "Common.Dto.ValorPlano.h"

ZUNTA_REGISTER_SERVICE(TValorPlanoService)

TValorPlanoService::TValorPlanoService()
    : TBaseService(QStringLiteral("TValorPlanoService"))
{ }

std::optional<TObjectList<TValorPlanoDto>> TValorPlanoService::fillValorPlano(std::int64_t AIdPlano)
{
    // Plan 42 asks for "/plano/42".
    return findFirstPageOf<TValorPlanoDto>(QStringLiteral("/plano/") + QString::number(AIdPlano));
}
