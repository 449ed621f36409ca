#pragma once

#include "App.Base.Service.h"

// The send batches (/lote-envio-seguradora); the base calls serve them.
class TLoteEnvioSeguradoraService final : public TBaseService
{
public:
    TLoteEnvioSeguradoraService();
};
