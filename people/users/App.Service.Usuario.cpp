/*
 * Runs the two password operations of the user resource as POST actions.
 */
#include "App.Service.Usuario.h"

#include "App.Lib.Service.Connection.h"

#include "RestRequest.h"

TUsuarioService::TUsuarioService()
    : TBaseService(QStringLiteral("TUsuarioService"))
{ }

void TUsuarioService::ModifyPassword(std::int64_t ID, const QString &ASenha)
{
    ClearRequest();
    TServiceConnection &connection = TServiceConnection::GetInstance();
    // The flag is raised before the guard below exists. The guard's destructor lowers it again
    // whether the POST returns or throws.
    connection.SetUserModifyPassword(true);
    // The flag must never outlive the call, whatever it ends with.
    struct FlagReset
    {
        TServiceConnection &connection;
        ~FlagReset() { connection.SetUserModifyPassword(false); }
    } reset { connection };
    Request().AddParameter(QStringLiteral("senha"), ASenha);
    ExecutePostAction(ResourceName() + QStringLiteral("/modify-password/") + QString::number(ID));
}

void TUsuarioService::ResetPassword(std::int64_t ID)
{
    ClearRequest();
    ExecutePostAction(ResourceName() + QStringLiteral("/reset/") + QString::number(ID));
}

ZUNTA_REGISTER_SERVICE(TUsuarioService)
