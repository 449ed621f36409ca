#pragma once

#include "App.Base.ServiceReport.h"

// The client and supplier lists and birthday letters, under "/pessoa" of the report base address.
class TPessoaServiceReport final : public TBaseServiceReport
{
public:
    TPessoaServiceReport();
};
