/*
 * Registers the team aggregate class and, after the base clear, empties its member rows and
 * removal ids.
 */
#include "Common.ComplexPost.Equipe.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEquipeComplexPost)

void TEquipeComplexPost::AfterClear()
{
    TEquipeEntity::AfterClear();
    EmptyList(ColaboradorEquipes);
    EmptyList(RemoveColaboradorEquipes);
}
