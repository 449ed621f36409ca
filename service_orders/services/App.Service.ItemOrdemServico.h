#pragma once

#include "App.Base.Service.h"

#include <cstdint>
#include <optional>

class TItemOrdemServicoDto;

// The service items of the service orders (/item-ordem-servico), read per order and saved with
// the order's aggregate.
class TItemOrdemServicoService final : public TBaseService
{
public:
    TItemOrdemServicoService();

    // GET /item-ordem-servico/ordem-servico/<id> (page 1 of 100): every item of the order; no
    // list for a 304 reply nor for a reply without JSON.
    std::optional<TObjectList<TItemOrdemServicoDto>>
    fillItemOrdemServico(std::int64_t AIdOrdemServico);
};
