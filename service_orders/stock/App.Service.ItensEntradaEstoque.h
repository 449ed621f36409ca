#pragma once

#include "App.Base.Service.h"

#include <cstdint>
#include <optional>

class TItensEntradasEstoqueDto;

// The items of the stock entries (/itens-entrada-estoque), read per entry; they are saved with
// their entry's aggregate.
class TItensEntradaEstoqueService final : public TBaseService
{
public:
    TItensEntradaEstoqueService();

    // GET /itens-entrada-estoque/entradas_estoque/<id> (paged, page 1 of 100; the back end's
    // word has an underscore): the entry's items; no list for a 304 reply nor for a reply
    // without JSON. A failed read raises the reply's text.
    std::optional<TObjectList<TItensEntradasEstoqueDto>>
    fillItensEntradaEstoque(std::int64_t AIdEntradaEstoque);
};
