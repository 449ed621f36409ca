/*
 * The item service adds one read to TBaseService: the items that belong to a single stock entry.
 */
#include "App.Service.ItensEntradaEstoque.h"

#include "Common.Dto.ItensEntradasEstoque.h"

ZUNTA_REGISTER_SERVICE(TItensEntradaEstoqueService)

TItensEntradaEstoqueService::TItensEntradaEstoqueService()
    : TBaseService(QStringLiteral("TItensEntradaEstoqueService"))
{ }

std::optional<TObjectList<TItensEntradasEstoqueDto>>
TItensEntradaEstoqueService::fillItensEntradaEstoque(std::int64_t AIdEntradaEstoque)
{
    // The parent segment and the entry id pick the list; an entry id of 0 is sent as it is.
    return findListByParent<TItensEntradasEstoqueDto>(QStringLiteral("entradas_estoque"),
                                                      AIdEntradaEstoque);
}
