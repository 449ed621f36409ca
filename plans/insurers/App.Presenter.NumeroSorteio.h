#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.NumeroSorteio.h"
#include "Common.Dto.NumeroSorteio.h"
#include "Common.Entity.NumeroSorteio.h"

// The draw numbers: the presenter of the draw-number lookup.
class TNumeroSorteioPresenter final
    : public TCadastroPresenterOf<TNumeroSorteioEntity, TNumeroSorteioDto, TNumeroSorteioService>
{
public:
    TNumeroSorteioPresenter();
};
