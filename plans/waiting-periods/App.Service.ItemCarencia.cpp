/*
 * Reads one rule's items through the base's per-parent list call, with parent "carencia" and the
 * rule's id.
 */
#include "App.Service.ItemCarencia.h"

#include "Common.Dto.ItemCarencia.h"

ZUNTA_REGISTER_SERVICE(TItemCarenciaService)

TItemCarenciaService::TItemCarenciaService()
    : TBaseService(QStringLiteral("TItemCarenciaService"))
{ }

std::optional<TObjectList<TItemCarenciaDto>>
TItemCarenciaService::fillItemCarencia(std::int64_t AIdCarencia)
{
    return findListByParent<TItemCarenciaDto>(QStringLiteral("carencia"), AIdCarencia);
}
