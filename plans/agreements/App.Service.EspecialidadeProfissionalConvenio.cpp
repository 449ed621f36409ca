/*
 * Registers the professional-specialty service, which fetches the specialty rows of every
 * professional of an agreement in a single call.
 */
#include "App.Service.EspecialidadeProfissionalConvenio.h"

#include "Common.Dto.EspecialidadeProfissionalConvenio.h"

ZUNTA_REGISTER_SERVICE(TEspecialidadeProfissionalConvenioService)

TEspecialidadeProfissionalConvenioService::TEspecialidadeProfissionalConvenioService()
    : TBaseService(QStringLiteral("TEspecialidadeProfissionalConvenioService"))
{ }

std::optional<TObjectList<TEspecialidadeProfissionalConvenioDto>>
TEspecialidadeProfissionalConvenioService::fillEspecialidadeProfissionalConvenio(
    std::int64_t AIdConvenio)
{
    // The lookup is by the parent "convenio", not by professional, so one reply holds the whole
    // agreement's set.
    return findListByParent<TEspecialidadeProfissionalConvenioDto>(QStringLiteral("convenio"),
                                                                   AIdConvenio);
}
