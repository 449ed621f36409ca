/*
 * Reads a user's settlement rows by parent, and finds one row either by account or by settlement
 * method. Both single lookups go through findOne, which differs only in the path segment.
 */
#include "App.Service.UsuarioFormaBaixaConta.h"

TUsuarioFormaBaixaContaService::TUsuarioFormaBaixaContaService()
    : TBaseService(QStringLiteral("TUsuarioFormaBaixaContaService"))
{ }

std::optional<TObjectList<TUsuarioFormaBaixaContaDto>>
TUsuarioFormaBaixaContaService::fillUsuarioFormaBaixaConta(std::int64_t AIdUsuario)
{
    return findListByParent<TUsuarioFormaBaixaContaDto>(QStringLiteral("usuario"), AIdUsuario);
}

std::unique_ptr<TUsuarioFormaBaixaContaDto>
TUsuarioFormaBaixaContaService::findFormaBaixaByIdConta(std::int64_t AIdConta)
{
    return findOne(QStringLiteral("/forma-baixa/"), AIdConta);
}

std::unique_ptr<TUsuarioFormaBaixaContaDto>
TUsuarioFormaBaixaContaService::findIdContaByFormaBaixa(std::int64_t AListaFormaPagamento)
{
    return findOne(QStringLiteral("/conta/"), AListaFormaPagamento);
}

std::unique_ptr<TUsuarioFormaBaixaContaDto>
TUsuarioFormaBaixaContaService::findOne(const QString &APath, std::int64_t AId)
{
    ClearRequest();
    // The id is appended to the path, and no filter object is sent.
    ExecuteGetWithFilter(ResourceName() + APath + QString::number(AId), nullptr);
    // None: 304, or the back end's answer that it holds none (404).
    if (StatusCode() == 304 || StatusCode() == 404)
        return nullptr;
    // Any other status is passed to the reader, which raises for a reply that is no record.
    return readReplyObject<TUsuarioFormaBaixaContaDto>();
}
