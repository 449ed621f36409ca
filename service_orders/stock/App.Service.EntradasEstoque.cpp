/*
 * A named service whose calls all come from TBaseService.
 */
#include "App.Service.EntradasEstoque.h"

ZUNTA_REGISTER_SERVICE(TEntradasEstoqueService)

TEntradasEstoqueService::TEntradasEstoqueService()
    : TBaseService(QStringLiteral("TEntradasEstoqueService"))
{ }
