/*
 * Resets a dependent's aggregate body. The base entity's fields are reset first, then the list of
 * extra services and the list of removed ids.
 */
#include "Common.ComplexPost.DependentePlano.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TDependentePlanoComplexPost)

void TDependentePlanoComplexPost::AfterClear()
{
    // The base runs first so the inherited fields reset before the lists that were added on top.
    TDependentePlanoEntity::AfterClear();
    // Clearing keeps the same list object when one exists. A new one is made only when the pointer
    // is null.
    if (ServicoDependentePlanos)
        ServicoDependentePlanos->clear();
    else
        ServicoDependentePlanos = std::make_unique<TObjectList<TServicoDependentePlanoEntity>>();
    if (RemoveServicoDependentePlanos)
        RemoveServicoDependentePlanos->clear();
    else
        RemoveServicoDependentePlanos = std::make_unique<TListInt64>();
}
