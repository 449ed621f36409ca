/*
 * Asks the back end for one window class's permissions for the logged-in user. It sends a GET with
 * the user id and the window class as parameters. It then maps the status and body to a
 * TFormPermissionDto, a null result or a raised reply.
 */
#include "App.Lib.Service.FormPermission.h"

#include "App.Lib.Service.Connection.h"
#include "Common.Dto.FormPermission.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.JSON.h"
#include "RestRequest.h"

TFormPermissionService::TFormPermissionService()
    : TBaseService(QStringLiteral("TFormPermissionService"))
{ }

std::unique_ptr<TFormPermissionDto>
TFormPermissionService::getFormPermssion(const QString &AFormClass)
{
    // Drops the parameters left by an earlier request before this call adds its own two.
    ClearRequest();
    const TUsuarioDto *usuario = TServiceConnection::GetInstance().UsuarioLogado();
    if (!usuario)
        return nullptr;
    Request().AddParameter(QStringLiteral("id-usuario"), QString::number(usuario->Id));
    Request().AddParameter(QStringLiteral("form-class"), AFormClass);
    ExecuteGet(ResourceName(), QString(), QString(), true, 1, 100, QString());
    // These statuses are tested before the >= 400 rule, so a 404 returns null instead of raising.
    if (StatusCode() == 304 || StatusCode() == 404)
        return nullptr;
    if (StatusCode() >= 400)
        raiseReply();
    const TJsonValue &json = ResponseJson();
    if (json.IsMissing())
        return nullptr;
    return TDravikJson::JsonToObject<TFormPermissionDto>(json);
}

ZUNTA_REGISTER_SERVICE(TFormPermissionService)
