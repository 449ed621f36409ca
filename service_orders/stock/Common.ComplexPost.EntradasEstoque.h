#pragma once

#include "Common.Entity.EntradasEstoque.h"
#include "Common.Entity.ItensEntradasEstoque.h"

#include <memory>

// The aggregate body of a stock entry (POST /entradas-estoque/complex): every item row of the
// window, new and stored alike, and the ids of stored items removed in the window. Both lists
// exist from the start.
class TEntradasEstoqueComplexPost final : public TEntradasEstoqueEntity
{
    ZUNTA_CLASS(TEntradasEstoqueComplexPost)

    std::unique_ptr<TObjectList<TItensEntradasEstoqueEntity>> ItensEntradasEstoque
        = std::make_unique<TObjectList<TItensEntradasEstoqueEntity>>();
    std::unique_ptr<TListInt64> RemoveItensEntradasEstoque = std::make_unique<TListInt64>();

    // Empties both lists; a list a reply left null is created again, so the next save still
    // sends it.
    void AfterClear() override;
};
BOOST_DESCRIBE_STRUCT(TEntradasEstoqueComplexPost,
                      (TEntradasEstoqueEntity),
                      (ItensEntradasEstoque, RemoveItensEntradasEstoque))
