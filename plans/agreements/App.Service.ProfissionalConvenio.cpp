/*
 * Registers the professional service, which fetches the professionals of one agreement.
 */
#include "App.Service.ProfissionalConvenio.h"

#include "Common.Dto.ProfissionalConvenio.h"

ZUNTA_REGISTER_SERVICE(TProfissionalConvenioService)

TProfissionalConvenioService::TProfissionalConvenioService()
    : TBaseService(QStringLiteral("TProfissionalConvenioService"))
{ }

std::optional<TObjectList<TProfissionalConvenioDto>>
TProfissionalConvenioService::fillProfissionalConvenio(std::int64_t AIdConvenio)
{
    // Rows are found through their parent "convenio" with the agreement's id.
    return findListByParent<TProfissionalConvenioDto>(QStringLiteral("convenio"), AIdConvenio);
}
