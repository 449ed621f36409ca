#pragma once

#include "App.Base.Service.h"

#include <cstdint>
#include <optional>

class TCemiterioLocalUsoDto;

// The uses of the plots (/cemiterio-local-uso), read per plot; they are saved with their plot's
// aggregate.
class TCemiterioLocalUsoService final : public TBaseService
{
public:
    TCemiterioLocalUsoService();

    // GET /cemiterio-local-uso/cemiterio-local/<id> (paged, page 1 of 100): the plot's uses; no
    // list for a 304 reply nor for a reply without JSON. A failed read raises the reply's text.
    std::optional<TObjectList<TCemiterioLocalUsoDto>>
    fillCemiterioLocalUso(std::int64_t AIdCemiterioLocal);
};
