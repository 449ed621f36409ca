/*
 * Registers the insurer-plan service and reads one insurer's plans through the base's lookup by
 * parent.
 */
#include "App.Service.PlanoSeguradora.h"

#include "Common.Dto.PlanoSeguradora.h"

ZUNTA_REGISTER_SERVICE(TPlanoSeguradoraService)

TPlanoSeguradoraService::TPlanoSeguradoraService()
    : TBaseService(QStringLiteral("TPlanoSeguradoraService"))
{ }

std::optional<TObjectList<TPlanoSeguradoraDto>>
TPlanoSeguradoraService::fillPlanoSeguradora(std::int64_t AIdSeguradora)
{
    // "seguradora" is the path segment of the parent resource.
    return findListByParent<TPlanoSeguradoraDto>(QStringLiteral("seguradora"), AIdSeguradora);
}
