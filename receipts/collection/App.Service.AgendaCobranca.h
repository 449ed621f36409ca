#pragma once

#include "App.Base.Service.h"

// The collection appointments (/agenda-cobranca); the base calls serve them.
class TAgendaCobrancaService final : public TBaseService
{
public:
    TAgendaCobrancaService();
};
