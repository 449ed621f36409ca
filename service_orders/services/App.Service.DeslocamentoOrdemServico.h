#pragma once

#include "App.Base.Service.h"

#include <cstdint>
#include <optional>

class TDeslocamentoOrdemServicoDto;

// The trips of the service items (/deslocamento-ordem-servico), read per order and saved with
// the order's aggregate.
class TDeslocamentoOrdemServicoService final : public TBaseService
{
public:
    TDeslocamentoOrdemServicoService();

    // GET /deslocamento-ordem-servico/ordem-servico/<id> (page 1 of 100): every trip of the
    // order; no list for a 304 reply nor for a reply without JSON.
    std::optional<TObjectList<TDeslocamentoOrdemServicoDto>>
    fillDeslocamentoOrdemServico(std::int64_t AIdOrdemServico);
};
