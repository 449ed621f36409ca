/*
 * Team history service. Its one call reads rows by staff member rather than by employment, so one
 * request covers every employment of that staff member.
 */
#include "App.Service.EquipeColaboradorEmpresa.h"

ZUNTA_REGISTER_SERVICE(TEquipeColaboradorEmpresaService)

TEquipeColaboradorEmpresaService::TEquipeColaboradorEmpresaService()
    : TBaseService(QStringLiteral("TEquipeColaboradorEmpresaService"))
{ }

std::optional<TObjectList<TEquipeColaboradorEmpresaDto>>
TEquipeColaboradorEmpresaService::fillEquipeColaboradorEmpresa(std::int64_t AIdColaborador)
{
    return findListByParent<TEquipeColaboradorEmpresaDto>(QStringLiteral("colaborador"),
                                                          AIdColaborador);
}
