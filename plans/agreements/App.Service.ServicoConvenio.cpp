/*
 * Registers the agreement-service service, which lists the services of one agreement.
 */
#include "App.Service.ServicoConvenio.h"

#include "Common.Dto.ServicoConvenio.h"

ZUNTA_REGISTER_SERVICE(TServicoConvenioService)

TServicoConvenioService::TServicoConvenioService()
    : TBaseService(QStringLiteral("TServicoConvenioService"))
{ }

std::optional<TObjectList<TServicoConvenioDto>>
TServicoConvenioService::fillServicoConvenio(std::int64_t AIdConvenio)
{
    // The service rows are looked up by their parent agreement id.
    return findListByParent<TServicoConvenioDto>(QStringLiteral("convenio"), AIdConvenio);
}
