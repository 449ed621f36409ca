/*
 * Resets the plot aggregate: base fields first, then both use lists through EmptyList.
 */
#include "Common.ComplexPost.CemiterioLocal.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TCemiterioLocalComplexPost)

void TCemiterioLocalComplexPost::AfterClear()
{
    TCemiterioLocalEntity::AfterClear();
    EmptyList(RemoveCemiterioLocalUso);
    EmptyList(CemiterioLocalUso);
}
