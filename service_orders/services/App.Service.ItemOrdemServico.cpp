/*
 * Reads every service item of a service order from /item-ordem-servico, through the base's lookup
 * by parent.
 */
#include "App.Service.ItemOrdemServico.h"

#include "Common.Dto.ItemOrdemServico.h"

ZUNTA_REGISTER_SERVICE(TItemOrdemServicoService)

TItemOrdemServicoService::TItemOrdemServicoService()
    : TBaseService(QStringLiteral("TItemOrdemServicoService"))
{ }

std::optional<TObjectList<TItemOrdemServicoDto>>
TItemOrdemServicoService::fillItemOrdemServico(std::int64_t AIdOrdemServico)
{
    return findListByParent<TItemOrdemServicoDto>(QStringLiteral("ordem-servico"), AIdOrdemServico);
}
