#pragma once

#include "App.Base.Service.h"

// The instalments offered to the quick settlement (/parcela-baixa-simplificada): its lookup's list
// and find by id.
class TParcelaBaixaSimplificadaService final : public TBaseService
{
public:
    TParcelaBaixaSimplificadaService();
};
