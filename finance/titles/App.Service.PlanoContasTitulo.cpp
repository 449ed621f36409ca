/*
 * Serves a title's chart-of-accounts shares: its one call reads the rows whose parent is the given
 * title through the base's list lookup, keyed "titulo".
 */
#include "App.Service.PlanoContasTitulo.h"

#include "Common.Dto.PlanoContasTitulo.h"

ZUNTA_REGISTER_SERVICE(TPlanoContasTituloService)

TPlanoContasTituloService::TPlanoContasTituloService()
    : TBaseService(QStringLiteral("TPlanoContasTituloService"))
{ }

std::optional<TObjectList<TPlanoContasTituloDto>>
TPlanoContasTituloService::fillPlanoContasTitulo(std::int64_t AIdTitulo)
{
    return findListByParent<TPlanoContasTituloDto>(QStringLiteral("titulo"), AIdTitulo);
}
