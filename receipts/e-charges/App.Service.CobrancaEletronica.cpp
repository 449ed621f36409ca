/*
 * Registers the electronic-charges service, which reads one page of charges for a contract,
 * service order or title instalment.
 */
#include "App.Service.CobrancaEletronica.h"

ZUNTA_REGISTER_SERVICE(TCobrancaEletronicaService)

TCobrancaEletronicaService::TCobrancaEletronicaService()
    : TBaseService(QStringLiteral("TCobrancaEletronicaService"))
{ }

std::optional<TObjectList<TCobrancaEletronicaDto>>
TCobrancaEletronicaService::fillCobrancaEletronicas(const QString &AResource, const QString &AId)
{
    // Drops whatever the previous request left before this GET is built.
    ClearRequest();
    ExecuteGet(ResourceName() + u'/' + AResource + u'/' + AId,
               QString(),
               QString(),
               true,
               1,
               100,
               QString());
    return readReplyListIfAny<TCobrancaEletronicaDto>();
}
