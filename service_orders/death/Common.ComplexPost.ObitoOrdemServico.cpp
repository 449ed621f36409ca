/*
 * Class info of the post body; its clear runs the entity's clear first, then empties both lists.
 */
#include "Common.ComplexPost.ObitoOrdemServico.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TObitoOrdemServicoComplexPost)

void TObitoOrdemServicoComplexPost::AfterClear()
{
    TObitoOrdemServicoEntity::AfterClear();
    EmptyList(RemoveAnexoOrdemServicos);
    EmptyList(AnexoOrdemServicos);
}
