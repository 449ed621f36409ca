#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The body of a cemetery street, which belongs to a company.
class TCemiterioRuaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TCemiterioRuaEntity)

    QString Descricao;
    std::int64_t IdEmpresa = 0;
};
BOOST_DESCRIBE_STRUCT(TCemiterioRuaEntity, (TBaseEntity), (Descricao, IdEmpresa))
