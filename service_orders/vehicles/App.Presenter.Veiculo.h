#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.Veiculo.h"
#include "Common.Dto.Veiculo.h"
#include "Common.Entity.Veiculo.h"

// The vehicles: the vehicle window and the vehicle lookup of the trips list TVeiculoDto rows
// through it.
class TVeiculoPresenter final
    : public TCadastroPresenterOf<TVeiculoEntity, TVeiculoDto, TVeiculoService>
{
public:
    TVeiculoPresenter();
};
