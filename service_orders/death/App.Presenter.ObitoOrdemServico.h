#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.ObitoOrdemServico.h"
#include "Common.Dto.ObitoOrdemServico.h"
#include "Common.Entity.ObitoOrdemServico.h"

// The death record of a service order in the order window: read by the order's id, kept in the
// table and saved inside the order's body. A stored row shows the religion's and the cemetery's
// names the lookups showed.
class TObitoOrdemServicoPresenter final : public TSubCadastroPresenterOf<TObitoOrdemServicoEntity,
                                                                         TObitoOrdemServicoDto,
                                                                         TObitoOrdemServicoService>
{
public:
    TObitoOrdemServicoPresenter();

protected:
    void loadRows() override;
    void afterUpdateInfoRegistroFK() override;
};
