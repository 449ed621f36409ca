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

    // Set by the death-record window before each save: its record is the blank one it keeps
    // ready, untouched; the save stores nothing then (the order goes without a death record).
    bool IsRegistroIntocado = false;

protected:
    std::unique_ptr<TSerializeObject> PostService() override;
    void loadRows() override;
    void afterUpdateInfoRegistroFK() override;
};
