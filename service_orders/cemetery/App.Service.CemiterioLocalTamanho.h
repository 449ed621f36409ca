#pragma once

#include "App.Base.Service.h"

// The plot sizes (/cemiterio-local-tamanho); the base calls serve it.
class TCemiterioLocalTamanhoService final : public TBaseService
{
public:
    TCemiterioLocalTamanhoService();
};
