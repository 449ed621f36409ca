#pragma once

#include "App.Base.Service.h"

// The vehicles (/veiculo); the base calls serve it.
class TVeiculoService final : public TBaseService
{
public:
    TVeiculoService();
};
