/*
 * Lists a user's accounts through the base's parent lookup, and sends no request for a user
 * without an id.
 */
#include "App.Service.UsuarioConta.h"

TUsuarioContaService::TUsuarioContaService()
    : TBaseService(QStringLiteral("TUsuarioContaService"))
{ }

std::optional<TObjectList<TUsuarioContaDto>>
TUsuarioContaService::findAllUsuarioConta(std::int64_t AIdUsuario)
{
    if (AIdUsuario <= 0)
        return TObjectList<TUsuarioContaDto>();
    return findListByParent<TUsuarioContaDto>(QStringLiteral("usuario"), AIdUsuario);
}
