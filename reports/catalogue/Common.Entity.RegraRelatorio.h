#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The rule that gives a plan its report. Known to the class registry by name; no window of the
// client sends it.
class TRegraRelatorioEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TRegraRelatorioEntity)

    std::int64_t IdRelatorio = 0;
    std::int64_t IdPlano = 0;
};
BOOST_DESCRIBE_STRUCT(TRegraRelatorioEntity, (TBaseEntity), (IdRelatorio, IdPlano))
