/*
 * Reads the payment lines of one service order through the base service's lookup by parent, under
 * the "ordem-servico" path. It returns no list when that lookup yields none.
 */
#include "App.Service.FinanceiroOrdemServico.h"

#include "Common.Dto.FinanceiroOrdemServico.h"

ZUNTA_REGISTER_SERVICE(TFinanceiroOrdemServicoService)

TFinanceiroOrdemServicoService::TFinanceiroOrdemServicoService()
    : TBaseService(QStringLiteral("TFinanceiroOrdemServicoService"))
{ }

std::optional<TObjectList<TFinanceiroOrdemServicoDto>>
TFinanceiroOrdemServicoService::fillFinanceiroOrdemServico(std::int64_t AIdOrdemServico)
{
    return findListByParent<TFinanceiroOrdemServicoDto>(QStringLiteral("ordem-servico"),
                                                        AIdOrdemServico);
}
