#pragma once

#include "App.Base.Service.h"

// The draw numbers (/numero-sorteio); the base calls serve them.
class TNumeroSorteioService final : public TBaseService
{
public:
    TNumeroSorteioService();
};
