#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The body of a block of a cemetery street.
class TCemiterioBlocoEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TCemiterioBlocoEntity)

    QString Descricao;
    std::int64_t IdCemiterioRua = 0;
};
BOOST_DESCRIBE_STRUCT(TCemiterioBlocoEntity, (TBaseEntity), (Descricao, IdCemiterioRua))
