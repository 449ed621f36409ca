/*
 * Reads a service order's death records through the base service's parent-keyed list query, with
 * ordem-servico as the parent path and the order's id as the key.
 */
#include "App.Service.ObitoOrdemServico.h"

#include "Common.Dto.ObitoOrdemServico.h"

ZUNTA_REGISTER_SERVICE(TObitoOrdemServicoService)

TObitoOrdemServicoService::TObitoOrdemServicoService()
    : TBaseService(QStringLiteral("TObitoOrdemServicoService"))
{ }

std::optional<TObjectList<TObitoOrdemServicoDto>>
TObitoOrdemServicoService::fillObitoOrdemServico(std::int64_t AIdOrdemServico)
{
    return findListByParent<TObitoOrdemServicoDto>(QStringLiteral("ordem-servico"),
                                                   AIdOrdemServico);
}
