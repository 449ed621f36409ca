/*
 * Defines the rule aggregate's class info; clearing it clears the rule fields first, then empties
 * both item lists.
 */
#include "Common.ComplexPost.Carencia.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCarenciaComplexPost)

void TCarenciaComplexPost::AfterClear()
{
    TCarenciaEntity::AfterClear();
    EmptyList(RemoveItemCarencias);
    EmptyList(ItemCarencias);
}
