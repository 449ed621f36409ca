#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The link of a plot to a funeral service order, known to the class registry by name; no window
// of this client builds it.
class TCemiterioLocalUsoOSEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TCemiterioLocalUsoOSEntity)

    std::int64_t IdCemiterioLocal = 0;
    std::int64_t IdOrdemServico = 0;
};
BOOST_DESCRIBE_STRUCT(TCemiterioLocalUsoOSEntity, (TBaseEntity), (IdCemiterioLocal, IdOrdemServico))
