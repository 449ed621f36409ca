#pragma once

#include "App.Base.Service.h"

#include <cstdint>
#include <optional>

class TFinanceiroOrdemServicoDto;

// The payment lines of the service orders (/financeiro-ordem-servico), read per order and saved
// with the order's aggregate.
class TFinanceiroOrdemServicoService final : public TBaseService
{
public:
    TFinanceiroOrdemServicoService();

    // GET /financeiro-ordem-servico/ordem-servico/<id> (page 1 of 100): the order's payment
    // lines; no list for a 304 reply nor for a reply without JSON.
    std::optional<TObjectList<TFinanceiroOrdemServicoDto>>
    fillFinanceiroOrdemServico(std::int64_t AIdOrdemServico);
};
