/*
 * Forwards a login to the login service this presenter creates and reads that service's status
 * code; the presenter has no entity.
 */
#include "App.Presenter.Login.h"

#include "App.Lib.Service.Login.h"
#include "Common.Dto.Empresa.h"

TLoginPresenter::TLoginPresenter()
    : TBasePresenter(QStringLiteral("TLoginPresenter"))
{ }

TObjectList<TEmpresaDto> TLoginPresenter::Logar(const QString &ALogin, const QString &ASenha)
{
    // The cast assumes Service() is the TLoginService that CreateService returns.
    return static_cast<TLoginService *>(Service())->Logar(ALogin, ASenha);
}

int TLoginPresenter::StatusCode() const
{
    return Service()->StatusCode();
}

std::unique_ptr<TBaseEntity> TLoginPresenter::CreateEntity()
{
    return nullptr;
}

std::unique_ptr<TBaseService> TLoginPresenter::CreateService()
{
    return std::make_unique<TLoginService>();
}

ZUNTA_REGISTER_PRESENTER(TLoginPresenter)
