/*
 * Reads one person's addresses through the base service's lookup by parent.
 */
#include "App.Service.Endereco.h"

#include "Common.Dto.Endereco.h"

ZUNTA_REGISTER_SERVICE(TEnderecoService)

TEnderecoService::TEnderecoService()
    : TBaseService(QStringLiteral("TEnderecoService"))
{ }

std::optional<TObjectList<TEnderecoDto>> TEnderecoService::fillEndereco(std::int64_t AIdPessoa)
{
    return findListByParent<TEnderecoDto>(QStringLiteral("pessoa"), AIdPessoa);
}
