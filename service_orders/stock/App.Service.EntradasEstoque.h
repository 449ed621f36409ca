#pragma once

#include "App.Base.Service.h"

// The stock entries (/entradas-estoque); the base calls serve it, the complex post saves an entry
// with its items.
class TEntradasEstoqueService final : public TBaseService
{
public:
    TEntradasEstoqueService();
};
