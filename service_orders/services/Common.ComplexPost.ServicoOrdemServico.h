#pragma once

#include "Common.ComplexPost.ItemOrdemServico.h"
#include "Common.Entity.ServicoOrdemServico.h"

#include <memory>

// The services block inside its order's body: its item rows, each with its trips, and the ids of
// its stored items removed in the window. Both lists exist from the start.
class TServicoOrdemServicoComplexPost final : public TServicoOrdemServicoEntity
{
    ZUNTA_CLASS(TServicoOrdemServicoComplexPost)

    std::unique_ptr<TObjectList<TItemOrdemServicoComplexPost>> ItemOrdemServicos
        = std::make_unique<TObjectList<TItemOrdemServicoComplexPost>>();
    std::unique_ptr<TListInt64> RemoveItemOrdemServicos = std::make_unique<TListInt64>();

    // Empties both lists; a list a reply left null is created again.
    void AfterClear() override;
};
BOOST_DESCRIBE_STRUCT(TServicoOrdemServicoComplexPost,
                      (TServicoOrdemServicoEntity),
                      (ItemOrdemServicos, RemoveItemOrdemServicos))
