/*
 * Clears a services block, then empties its removed-item ids and its item rows.
 */
#include "Common.ComplexPost.ServicoOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TServicoOrdemServicoComplexPost)

void TServicoOrdemServicoComplexPost::AfterClear()
{
    TServicoOrdemServicoEntity::AfterClear();
    EmptyList(RemoveItemOrdemServicos);
    EmptyList(ItemOrdemServicos);
}
