#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.ItensEntradaEstoque.h"
#include "Common.Dto.ItensEntradasEstoque.h"
#include "Common.Entity.ItensEntradasEstoque.h"

// The items of a stock entry in the entry window: read per entry (IdPrincipal), edited in the
// item table and saved with the entry's aggregate. A stored row shows the chosen service's
// description and carries its total, quantity times unit value in cents.
class TItensEntradaEstoquePresenter final
    : public TSubCadastroPresenterOf<TItensEntradasEstoqueEntity,
                                     TItensEntradasEstoqueDto,
                                     TItensEntradaEstoqueService>
{
public:
    TItensEntradaEstoquePresenter();

protected:
    void loadRows() override;
    void afterUpdateInfoRegistroFK() override;
};
