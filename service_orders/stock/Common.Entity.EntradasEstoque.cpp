/*
 * Class registration for the stock entry entity used by saves.
 */
#include "Common.Entity.EntradasEstoque.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TEntradasEstoqueEntity)
