#pragma once

#include "App.Base.ServiceReport.h"

// The service-order documents, under "/ordem-servico" of the report base address.
class TOrdemServicoServiceReport final : public TBaseServiceReport
{
public:
    TOrdemServicoServiceReport();
};
