/*
 * Resets the portfolio aggregate: the base entity is cleared first, then the collector and
 * neighbourhood lists, both added and removed.
 */
#include "Common.ComplexPost.Carteira.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCarteiraComplexPost)

void TCarteiraComplexPost::AfterClear()
{
    TCarteiraEntity::AfterClear();
    EmptyList(ColaboradorCarteiras);
    EmptyList(RemoveColaboradorCarteiras);
    EmptyList(BairroCarteiras);
    EmptyList(RemoveBairroCarteiras);
}
