#pragma once

#include "App.Base.Service.h"

// The collection follow-up (/acompanhamento-cobranca), read only; the base paged list serves it.
class TAcompanhamentoCobrancaService final : public TBaseService
{
public:
    TAcompanhamentoCobrancaService();
};
