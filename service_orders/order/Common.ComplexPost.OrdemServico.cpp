/*
 * Empties a service order post: first the header through the base class, then each of the six
 * child and removal-id lists.
 */
#include "Common.ComplexPost.OrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TOrdemServicoComplexPost)

void TOrdemServicoComplexPost::AfterClear()
{
    TOrdemServicoEntity::AfterClear();
    EmptyList(RemoveObitoOrdemServicos);
    EmptyList(ObitoOrdemServicos);
    EmptyList(RemoveServicoOrdemServicos);
    EmptyList(ServicoOrdemServicos);
    EmptyList(RemoveFinanceiroOrdemServicos);
    EmptyList(FinanceiroOrdemServicos);
}
