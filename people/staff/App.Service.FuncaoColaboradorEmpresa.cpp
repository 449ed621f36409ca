/*
 * Function and salary history service. Its one call reads rows by staff member rather than by
 * employment, so one request covers every employment of that staff member.
 */
#include "App.Service.FuncaoColaboradorEmpresa.h"

ZUNTA_REGISTER_SERVICE(TFuncaoColaboradorEmpresaService)

TFuncaoColaboradorEmpresaService::TFuncaoColaboradorEmpresaService()
    : TBaseService(QStringLiteral("TFuncaoColaboradorEmpresaService"))
{ }

std::optional<TObjectList<TFuncaoColaboradorEmpresaDto>>
TFuncaoColaboradorEmpresaService::fillFuncaoColaboradorEmpresa(std::int64_t AIdColaborador)
{
    return findListByParent<TFuncaoColaboradorEmpresaDto>(QStringLiteral("colaborador"),
                                                          AIdColaborador);
}
