/*
 * Registers the state service and looks a state up by its abbreviation, upper-cased first, through
 * the shared geography search helper, yielding a TUnidadeFederativaDto.
 */
#include "App.Service.UnidadeFederativa.h"

#include "App.Service.Geografia.h"
#include "Common.Dto.UnidadeFederativa.h"

ZUNTA_REGISTER_SERVICE(TUnidadeFederativaService)

TUnidadeFederativaService::TUnidadeFederativaService()
    : TBaseService(QStringLiteral("TUnidadeFederativaService"))
{ }

std::unique_ptr<TBaseDto> TUnidadeFederativaService::FindBySigla(const QString &ASigla)
{
    // Upper-casing here lets "sp" and "SP" both find the same state.
    return findGeografia<TUnidadeFederativaDto>(
        *this, QStringLiteral("/pesquisa-sigla/"), ASigla.toUpper());
}
