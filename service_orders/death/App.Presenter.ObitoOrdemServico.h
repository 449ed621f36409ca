#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.ObitoOrdemServico.h"
#include "Common.Dto.ObitoOrdemServico.h"
#include "Common.Entity.ObitoOrdemServico.h"

#include <cstdint>
#include <functional>
#include <mutex>

// The death record of a service order in the order window: read by the order's id, kept in the
// table and saved inside the order's body. A stored row shows the religion's and the cemetery's
// names the lookups showed.
class TObitoOrdemServicoPresenter final : public TSubCadastroPresenterOf<TObitoOrdemServicoEntity,
                                                                         TObitoOrdemServicoDto,
                                                                         TObitoOrdemServicoService>
{
public:
    TObitoOrdemServicoPresenter();

    // Told once, on the thread that reads the order's death records, as soon as they are in
    // (before they reach the table, at their turn): the next read only, then it is let go.
    using TProcObitosLidos = std::function<void(std::int64_t AIdOrdemServico,
                                                const TObjectList<TObitoOrdemServicoDto> &AObitos)>;
    void SetProcObitosLidos(TProcObitosLidos AProc);

protected:
    void loadRows() override;
    void afterUpdateInfoRegistroFK() override;

private:
    std::mutex m_procObitosLidosMutex;
    TProcObitosLidos m_procObitosLidos;
};
