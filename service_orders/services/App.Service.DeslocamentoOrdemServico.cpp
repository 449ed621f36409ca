/*
 * Reads every trip of a service order from /deslocamento-ordem-servico, through the base's lookup
 * by parent.
 */
#include "App.Service.DeslocamentoOrdemServico.h"

#include "Common.Dto.DeslocamentoOrdemServico.h"

ZUNTA_REGISTER_SERVICE(TDeslocamentoOrdemServicoService)

TDeslocamentoOrdemServicoService::TDeslocamentoOrdemServicoService()
    : TBaseService(QStringLiteral("TDeslocamentoOrdemServicoService"))
{ }

std::optional<TObjectList<TDeslocamentoOrdemServicoDto>>
TDeslocamentoOrdemServicoService::fillDeslocamentoOrdemServico(std::int64_t AIdOrdemServico)
{
    // The "ordem-servico" segment makes the path end in /ordem-servico/<id>.
    return findListByParent<TDeslocamentoOrdemServicoDto>(QStringLiteral("ordem-servico"),
                                                          AIdOrdemServico);
}
