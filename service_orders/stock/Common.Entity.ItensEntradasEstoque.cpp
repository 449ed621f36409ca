#include "Common.Entity.ItensEntradasEstoque.h"

#include "Common.Base.ClassInfo.Build.h"

// Class registration for the stock entry item entity used by saves.
ZUNTA_DEFINE_CLASS(TItensEntradasEstoqueEntity)
