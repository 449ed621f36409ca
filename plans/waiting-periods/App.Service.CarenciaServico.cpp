/*
 * Reads a service's waiting-period rules as TCarenciaServicoDto rows: the first page of
 * /servico/<id> under the service's resource.
 */
#include "App.Service.CarenciaServico.h"

#include "Common.Dto.CarenciaServico.h"

TCarenciaServicoService::TCarenciaServicoService()
    : TBaseService(QStringLiteral("TCarenciaServicoService"))
{ }

std::optional<TObjectList<TCarenciaServicoDto>>
TCarenciaServicoService::fillCarenciaServico(std::int64_t AIdServico)
{
    return findFirstPageOf<TCarenciaServicoDto>(QStringLiteral("/servico/")
                                                + QString::number(AIdServico));
}
