#pragma once

#include "App.Base.Service.h"

// The cemetery streets (/cemiterio-rua); the base calls serve it.
class TCemiterioRuaService final : public TBaseService
{
public:
    TCemiterioRuaService();
};
