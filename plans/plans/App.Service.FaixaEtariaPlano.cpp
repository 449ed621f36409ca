/*
 * Reads a plan's covered age bands from the server. The one call builds the path from the plan id
 * and returns the first page.
 */
#include "App.Service.FaixaEtariaPlano.h"

#include "Common.Dto.FaixaEtariaPlano.h"

ZUNTA_REGISTER_SERVICE(TFaixaEtariaPlanoService)

TFaixaEtariaPlanoService::TFaixaEtariaPlanoService()
    : TBaseService(QStringLiteral("TFaixaEtariaPlanoService"))
{ }

std::optional<TObjectList<TFaixaEtariaPlanoDto>>
TFaixaEtariaPlanoService::fillFaixaEtariaPlano(std::int64_t AIdPlano)
{
    // The id becomes plain decimal text, as in "/plano/42".
    return findFirstPageOf<TFaixaEtariaPlanoDto>(QStringLiteral("/plano/")
                                                 + QString::number(AIdPlano));
}
