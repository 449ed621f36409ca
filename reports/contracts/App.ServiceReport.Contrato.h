#pragma once

#include "App.Base.ServiceReport.h"

// The contract documents, under "/contrato" of the report base address.
class TContratoServiceReport final : public TBaseServiceReport
{
public:
    TContratoServiceReport();
};
