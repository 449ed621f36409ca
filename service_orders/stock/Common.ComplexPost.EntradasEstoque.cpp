/*
 * Clearing the aggregate resets the base entry first, then the removed-id list, then the item
 * list.
 */
#include "Common.ComplexPost.EntradasEstoque.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEntradasEstoqueComplexPost)

void TEntradasEstoqueComplexPost::AfterClear()
{
    TEntradasEstoqueEntity::AfterClear();
    EmptyList(RemoveItensEntradasEstoque);
    EmptyList(ItensEntradasEstoque);
}
