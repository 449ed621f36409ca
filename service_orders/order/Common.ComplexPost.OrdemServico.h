#pragma once

#include "Common.ComplexPost.ObitoOrdemServico.h"
#include "Common.ComplexPost.ServicoOrdemServico.h"
#include "Common.Entity.FinanceiroOrdemServico.h"
#include "Common.Entity.OrdemServico.h"

#include <memory>

// A service order saved as one body: its header, the death record and the services block (at
// most one of each, the block with its items and their trips), the payment lines, and the ids of
// stored children removed in the window.
class TOrdemServicoComplexPost final : public TOrdemServicoEntity
{
    ZUNTA_CLASS(TOrdemServicoComplexPost)

    std::unique_ptr<TObjectList<TObitoOrdemServicoComplexPost>> ObitoOrdemServicos
        = std::make_unique<TObjectList<TObitoOrdemServicoComplexPost>>();
    std::unique_ptr<TListInt64> RemoveObitoOrdemServicos = std::make_unique<TListInt64>();
    std::unique_ptr<TObjectList<TServicoOrdemServicoComplexPost>> ServicoOrdemServicos
        = std::make_unique<TObjectList<TServicoOrdemServicoComplexPost>>();
    std::unique_ptr<TListInt64> RemoveServicoOrdemServicos = std::make_unique<TListInt64>();
    std::unique_ptr<TListInt64> RemoveFinanceiroOrdemServicos = std::make_unique<TListInt64>();
    std::unique_ptr<TObjectList<TFinanceiroOrdemServicoEntity>> FinanceiroOrdemServicos
        = std::make_unique<TObjectList<TFinanceiroOrdemServicoEntity>>();

    // Empties the six lists; a list a reply left null is created again.
    void AfterClear() override;
};
BOOST_DESCRIBE_STRUCT(TOrdemServicoComplexPost,
                      (TOrdemServicoEntity),
                      (ObitoOrdemServicos,
                       RemoveObitoOrdemServicos,
                       ServicoOrdemServicos,
                       RemoveServicoOrdemServicos,
                       RemoveFinanceiroOrdemServicos,
                       FinanceiroOrdemServicos))
