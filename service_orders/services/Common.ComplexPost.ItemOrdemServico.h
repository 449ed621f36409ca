#pragma once

#include "Common.Entity.DeslocamentoOrdemServico.h"
#include "Common.Entity.ItemOrdemServico.h"

#include <memory>

// A service item inside its services block's body: its trip rows and the ids of its stored trips
// removed in the window. Both lists exist from the start.
class TItemOrdemServicoComplexPost final : public TItemOrdemServicoEntity
{
    ZUNTA_CLASS(TItemOrdemServicoComplexPost)

    std::unique_ptr<TObjectList<TDeslocamentoOrdemServicoEntity>> DeslocamentoOrdemServicos
        = std::make_unique<TObjectList<TDeslocamentoOrdemServicoEntity>>();
    std::unique_ptr<TListInt64> RemoveDeslocamentoOrdemServicos = std::make_unique<TListInt64>();

    // Empties both lists; a list a reply left null is created again.
    void AfterClear() override;
};
BOOST_DESCRIBE_STRUCT(TItemOrdemServicoComplexPost,
                      (TItemOrdemServicoEntity),
                      (DeslocamentoOrdemServicos, RemoveDeslocamentoOrdemServicos))
