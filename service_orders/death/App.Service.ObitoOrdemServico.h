#pragma once

#include "App.Base.Service.h"

#include <cstdint>
#include <optional>

class TObitoOrdemServicoDto;

// The death records of the service orders (/obito-ordem-servico), read per order and saved with
// the order's aggregate.
class TObitoOrdemServicoService final : public TBaseService
{
public:
    TObitoOrdemServicoService();

    // GET /obito-ordem-servico/ordem-servico/<id> (page 1 of 100): the order's death record; no
    // list for a 304 reply nor for a reply without JSON.
    std::optional<TObjectList<TObitoOrdemServicoDto>>
    fillObitoOrdemServico(std::int64_t AIdOrdemServico);
};
