/*
 * Clears a service item, then empties its removed-trip ids and its trip rows.
 */
#include "Common.ComplexPost.ItemOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TItemOrdemServicoComplexPost)

void TItemOrdemServicoComplexPost::AfterClear()
{
    TItemOrdemServicoEntity::AfterClear();
    EmptyList(RemoveDeslocamentoOrdemServicos);
    EmptyList(DeslocamentoOrdemServicos);
}
