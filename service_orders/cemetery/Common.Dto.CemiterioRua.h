#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One cemetery street of the street list and lookup.
class TCemiterioRuaDto final : public TBaseDto
{
    ZUNTA_CLASS(TCemiterioRuaDto)

    QString Descricao;
    std::int64_t IdEmpresa = 0;
};
BOOST_DESCRIBE_STRUCT(TCemiterioRuaDto, (TBaseDto), (Descricao, IdEmpresa))
