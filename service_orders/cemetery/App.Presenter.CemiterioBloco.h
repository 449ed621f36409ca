#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.CemiterioBloco.h"
#include "Common.Dto.CemiterioBloco.h"
#include "Common.Entity.CemiterioBloco.h"

// The blocks of the cemetery streets: their window and their lookup list TCemiterioBlocoDto rows
// through it.
class TCemiterioBlocoPresenter final
    : public TCadastroPresenterOf<TCemiterioBlocoEntity, TCemiterioBlocoDto, TCemiterioBlocoService>
{
public:
    TCemiterioBlocoPresenter();
};
