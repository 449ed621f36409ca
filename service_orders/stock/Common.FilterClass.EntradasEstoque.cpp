/*
 * Class registration for the filter of the stock entry list.
 */
#include "Common.FilterClass.EntradasEstoque.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEntradasEstoqueFilterClass)
