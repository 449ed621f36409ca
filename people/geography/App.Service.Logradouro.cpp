/*
 * Finds a stored street on the back end by its postal code.
 */
#include "App.Service.Logradouro.h"

#include "App.Service.Geografia.h"
#include "Common.Dto.Logradouro.h"

ZUNTA_REGISTER_SERVICE(TLogradouroService)

TLogradouroService::TLogradouroService()
    : TBaseService(QStringLiteral("TLogradouroService"))
{ }

std::unique_ptr<TBaseDto> TLogradouroService::FindByCep(const QString &ACep)
{
    // Unlike the neighbourhood and city searches, the code is sent exactly as passed, without
    // upper-casing.
    return findGeografia<TLogradouroDto>(*this, QStringLiteral("/pesquisa-logradouro/"), ACep);
}
