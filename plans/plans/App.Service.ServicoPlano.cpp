/*
 * Reads included services from the server in two ways. One call asks by plan id under "/plano/".
 * The other asks by contract number under "/numero-contrato/". Each returns the first page of
 * rows.
 */
#include "App.Service.ServicoPlano.h"

#include "Common.Dto.ServicoPlano.h"

ZUNTA_REGISTER_SERVICE(TServicoPlanoService)

TServicoPlanoService::TServicoPlanoService()
    : TBaseService(QStringLiteral("TServicoPlanoService"))
{ }

std::optional<TObjectList<TServicoPlanoDto>>
TServicoPlanoService::fillServicoPlano(std::int64_t AIdPlano)
{
    return findFirstPageOf<TServicoPlanoDto>(QStringLiteral("/plano/") + QString::number(AIdPlano));
}

std::optional<TObjectList<TServicoPlanoDto>>
TServicoPlanoService::fillServicoPlanoByNumeroContrato(int ANumeroContrato)
{
    // Contract numbers are int, not int64, and are written as plain decimal text.
    return findFirstPageOf<TServicoPlanoDto>(QStringLiteral("/numero-contrato/")
                                             + QString::number(ANumeroContrato));
}
