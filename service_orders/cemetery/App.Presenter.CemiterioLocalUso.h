#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.CemiterioLocalUso.h"
#include "Common.Dto.CemiterioLocalUso.h"
#include "Common.Entity.CemiterioLocalUso.h"

// The uses of a plot in the plot window: read per plot (IdPrincipal), edited in the use table
// and saved with the plot's aggregate. A stored row shows the texts its controls showed.
class TCemiterioLocalUsoPresenter final : public TSubCadastroPresenterOf<TCemiterioLocalUsoEntity,
                                                                         TCemiterioLocalUsoDto,
                                                                         TCemiterioLocalUsoService>
{
public:
    TCemiterioLocalUsoPresenter();

protected:
    void loadRows() override;
    void afterUpdateInfoRegistroFK() override;
};
