#pragma once

#include "App.Base.Service.h"

// The report catalogue (/relatorio); the base calls serve it.
class TRelatorioService final : public TBaseService
{
public:
    TRelatorioService();
};
