/*
 * Finds cities on the back end in three ways: by name and state, by the id of a company, or by the
 * id of a person. All three go through the shared geography reading.
 */
#include "App.Service.Municipio.h"

#include "App.Service.Geografia.h"
#include "Common.Dto.Municipio.h"
#include "Common.Entity.Municipio.h"

ZUNTA_REGISTER_SERVICE(TMunicipioService)

TMunicipioService::TMunicipioService()
    : TBaseService(QStringLiteral("TMunicipioService"))
{ }

std::unique_ptr<TBaseDto> TMunicipioService::FindByMunicipioUF(const QString &AMunicipio,
                                                               const QString &AUF)
{
    // With "campinas" and "sp", the search sent is "CAMPINAS,SP".
    return findGeografia<TMunicipioDto>(
        *this, QStringLiteral("/pesquisa-municipio/"), (AMunicipio + u',' + AUF).toUpper());
}

std::unique_ptr<TMunicipioEntity> TMunicipioService::FindByIdEmpresa(std::int64_t AIdEmpresa)
{
    // The key is empty, so no search is sent; the company id in the path selects the city, which
    // is read as a TMunicipioEntity.
    return findGeografia<TMunicipioEntity>(
        *this, QStringLiteral("/empresa/") + QString::number(AIdEmpresa), QString());
}

std::unique_ptr<TMunicipioEntity> TMunicipioService::FindByIdPessoa(std::int64_t AIdPessoa)
{
    // The same, with the person id in the path.
    return findGeografia<TMunicipioEntity>(
        *this, QStringLiteral("/pessoa/") + QString::number(AIdPessoa), QString());
}
