#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Interf.Presenter.TokenAcesso.h"
#include "App.Service.TokenAcesso.h"
#include "Common.Dto.TokenAcesso.h"
#include "Common.Entity.TokenAcesso.h"

// The device access tokens: the token window lists and saves them through it, and the member
// contacts window asks it (by class name) for the member app's token. Both requests may run on
// a worker thread.
class TTokenAcessoPresenter final
    : public TCadastroPresenterOf<TTokenAcessoEntity, TTokenAcessoDto, TTokenAcessoService>,
      public ITokenAcessoPresenter
{
public:
    TTokenAcessoPresenter();

    std::unique_ptr<TSerializeObject> getAppAssociado() override;
    // The record must be a TTokenAcessoDto.
    QString getTokenUser(const TSerializeObject &ATokenAcesso) override;
};
