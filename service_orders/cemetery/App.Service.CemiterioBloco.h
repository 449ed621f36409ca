#pragma once

#include "App.Base.Service.h"

// The blocks of the cemetery streets (/cemiterio-bloco); the base calls serve it.
class TCemiterioBlocoService final : public TBaseService
{
public:
    TCemiterioBlocoService();
};
