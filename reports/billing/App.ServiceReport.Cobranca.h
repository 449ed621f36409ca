#pragma once

#include "App.Base.ServiceReport.h"

// The billing documents, under "/cobranca" of the report base address.
class TCobrancaServiceReport final : public TBaseServiceReport
{
public:
    TCobrancaServiceReport();
};
