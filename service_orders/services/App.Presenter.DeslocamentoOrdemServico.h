#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.DeslocamentoOrdemServico.h"
#include "Common.Dto.DeslocamentoOrdemServico.h"
#include "Common.Entity.DeslocamentoOrdemServico.h"

// The trips of the service items in the order window: every trip of the order read at once
// (IdPrincipal), each row tied to its item row; stored in the trips table and saved inside its
// item's body. A stored row shows the driver's, origin's and destination's names the lookups
// showed.
class TDeslocamentoOrdemServicoPresenter final
    : public TSubCadastroPresenterOf<TDeslocamentoOrdemServicoEntity,
                                     TDeslocamentoOrdemServicoDto,
                                     TDeslocamentoOrdemServicoService>
{
public:
    TDeslocamentoOrdemServicoPresenter();

protected:
    void loadRows() override;
    QString GetFieldsSearch() override;
    void afterUpdateInfoRegistroFK() override;
};
