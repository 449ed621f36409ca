#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.CemiterioRua.h"
#include "Common.Dto.CemiterioRua.h"
#include "Common.Entity.CemiterioRua.h"

// The cemetery streets: their window and their lookup list TCemiterioRuaDto rows through it.
class TCemiterioRuaPresenter final
    : public TCadastroPresenterOf<TCemiterioRuaEntity, TCemiterioRuaDto, TCemiterioRuaService>
{
public:
    TCemiterioRuaPresenter();
};
