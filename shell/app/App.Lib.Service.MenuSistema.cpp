/*
 * Reads menu rows from the base service's resource, or from its "menu-superior" sub-resource,
 * through the same paged GET. Only the user's menu sends a parameter: the logged-in user's id.
 */
#include "App.Lib.Service.MenuSistema.h"

#include "App.Lib.Service.Connection.h"
#include "Common.Dto.MenuSistema.h"
#include "Common.Dto.Usuario.h"

#include "RestRequest.h"

TMenuSistemaService::TMenuSistemaService()
    : TBaseService(QStringLiteral("TMenuSistemaService"))
{ }

std::optional<TObjectList<TMenuSistemaDto>> TMenuSistemaService::getMenuSistema()
{
    // Cleared first so that a parameter from an earlier call does not carry over into this
    // request.
    ClearRequest();
    const TUsuarioDto *usuario = TServiceConnection::GetInstance().UsuarioLogado();
    // With no logged-in user, the id sent is 0.
    Request().AddParameter(QStringLiteral("id-usuario"),
                           QString::number(usuario ? usuario->Id : 0));
    return readRows(ResourceName());
}

std::optional<TObjectList<TMenuSistemaDto>> TMenuSistemaService::getMenuSuperior()
{
    ClearRequest();
    return readRows(ResourceName() + QStringLiteral("/menu-superior"));
}

std::optional<TObjectList<TMenuSistemaDto>> TMenuSistemaService::readRows(const QString &AResource)
{
    ExecuteGet(AResource, QString(), QString(), true, 1, 100, QString());
    return readReplyListIfAny<TMenuSistemaDto>();
}

ZUNTA_REGISTER_SERVICE(TMenuSistemaService)
