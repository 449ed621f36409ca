#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.CemiterioLocalTamanho.h"
#include "Common.Dto.CemiterioLocalTamanho.h"
#include "Common.Entity.CemiterioLocalTamanho.h"

// The plot sizes: their window and their lookup list TCemiterioLocalTamanhoDto rows through it.
class TCemiterioLocalTamanhoPresenter final
    : public TCadastroPresenterOf<TCemiterioLocalTamanhoEntity,
                                  TCemiterioLocalTamanhoDto,
                                  TCemiterioLocalTamanhoService>
{
public:
    TCemiterioLocalTamanhoPresenter();
};
