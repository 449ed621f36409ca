/*
 * Reads a portfolio's collector history from the back end, using the base service's list-by-parent
 * call with the parent segment "carteira".
 */
#include "App.Service.ColaboradorCarteira.h"

ZUNTA_REGISTER_SERVICE(TColaboradorCarteiraService)

TColaboradorCarteiraService::TColaboradorCarteiraService()
    : TBaseService(QStringLiteral("TColaboradorCarteiraService"))
{ }

std::optional<TObjectList<TColaboradorCarteiraDto>>
TColaboradorCarteiraService::fillColaboradorCarteira(std::int64_t AIdCarteira)
{
    return findListByParent<TColaboradorCarteiraDto>(QStringLiteral("carteira"), AIdCarteira);
}
