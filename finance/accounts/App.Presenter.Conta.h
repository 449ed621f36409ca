#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.Conta.h"
#include "Common.Dto.Conta.h"
#include "Common.Entity.Conta.h"

// The accounts: the account window and the account lookup list TContaDto rows through it.
class TContaPresenter final : public TCadastroPresenterOf<TContaEntity, TContaDto, TContaService>
{
public:
    TContaPresenter();

protected:
    void CreateExtraFields() override;
};
