#pragma once

#include "App.Base.ServiceReport.h"

// The financial-title documents, under "/titulo" of the report base address.
class TTituloServiceReport final : public TBaseServiceReport
{
public:
    TTituloServiceReport();
};
