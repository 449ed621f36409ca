/*
 * Makes the subscription service creatable by name and reads a contract's subscriptions from
 * /assinatura-contrato-integracao, the resource its class name yields.
 */
#include "App.Service.AssinaturaContratoIntegracao.h"

#include "Common.Dto.AssinaturaContratoIntegracao.h"

ZUNTA_REGISTER_SERVICE(TAssinaturaContratoIntegracaoService)

TAssinaturaContratoIntegracaoService::TAssinaturaContratoIntegracaoService()
    : TBaseService(QStringLiteral("TAssinaturaContratoIntegracaoService"))
{ }

std::optional<TObjectList<TAssinaturaContratoIntegracaoDto>>
TAssinaturaContratoIntegracaoService::fillAssinaturaContratoIntegracao(std::int64_t AIdContrato)
{
    // Contract 42 gives GET .../contrato/42, page 1 of 100; rows past the first 100 are never
    // read.
    return findListByParent<TAssinaturaContratoIntegracaoDto>(QStringLiteral("contrato"),
                                                              AIdContrato);
}
