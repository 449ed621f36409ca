#pragma once

#include "App.Base.Service.h"

#include <cstdint>
#include <optional>

class TItemFalecidoServicoDto;
class TServicoOrdemServicoDto;

// The services blocks of the service orders (/servico-ordem-servico), read per order and saved
// with the order's aggregate; it also answers which services of a deceased's contract apply,
// with their carência.
class TServicoOrdemServicoService final : public TBaseService
{
public:
    TServicoOrdemServicoService();

    // GET /servico-ordem-servico/ordem-servico/<id> (page 1 of 100): the order's block; no list
    // for a 304 reply nor for a reply without JSON.
    std::optional<TObjectList<TServicoOrdemServicoDto>>
    fillServicoOrdemServico(std::int64_t AIdOrdemServico);
    // GET /servico-ordem-servico/falecido/<person> with "date" the order's date (ISO 8601, "Z"),
    // page 1 of 100: the services of the deceased's contract; no list for a 304 reply, for a
    // reply without JSON or without "listHelper". A failed reply raises its text. Touches only
    // its own request (runs on a worker).
    std::optional<TObjectList<TItemFalecidoServicoDto>>
    fillServicosByFalecido(std::int64_t AIdPessoa, TDateTime ADataCompetencia);
};
