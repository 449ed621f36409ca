#pragma once

#include <cstdint>

// The charge forecast of a contract's portfolio, the one call the contract window makes of the
// charge-generation service (class TGeradorCobrancaService) after a save. The window reaches the
// service by class name (TBaseService::CreateService) and this interface on it.
class IGeradorCobrancaPrevisao
{
public:
    virtual ~IGeradorCobrancaPrevisao() = default;

    // Posts a charge generation for that one contract with the portfolio's financial forecast
    // set. Failures raise. Called on a worker thread.
    virtual void gerarCobrancasPrevisaoCalculoCarteira(std::int64_t AIdContrato) = 0;
};
