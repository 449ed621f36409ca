/*
 * Clearing the staff body clears the entity fields first, then its employment list and its remove
 * list.
 */
#include "Common.ComplexPost.Colaborador.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TColaboradorComplexPost)

void TColaboradorComplexPost::AfterClear()
{
    TColaboradorEntity::AfterClear();
    EmptyList(ColaboradorEmpresas);
    EmptyList(RemoveColaboradorEmpresas);
}
