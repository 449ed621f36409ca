/*
 * Use service: besides the base calls, fillCemiterioLocalUso lists the uses of one plot.
 */
#include "App.Service.CemiterioLocalUso.h"

#include "Common.Dto.CemiterioLocalUso.h"

ZUNTA_REGISTER_SERVICE(TCemiterioLocalUsoService)

TCemiterioLocalUsoService::TCemiterioLocalUsoService()
    : TBaseService(QStringLiteral("TCemiterioLocalUsoService"))
{ }

std::optional<TObjectList<TCemiterioLocalUsoDto>>
TCemiterioLocalUsoService::fillCemiterioLocalUso(std::int64_t AIdCemiterioLocal)
{
    // Fetches the child list under the cemiterio-local parent for the given plot id and returns
    // the base helper's optional unchanged.
    return findListByParent<TCemiterioLocalUsoDto>(QStringLiteral("cemiterio-local"),
                                                   AIdCemiterioLocal);
}
