#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One block of the block list and lookup, with its street's description (the back end's).
class TCemiterioBlocoDto final : public TBaseDto
{
    ZUNTA_CLASS(TCemiterioBlocoDto)

    QString Descricao;
    std::int64_t IdCemiterioRua = 0;
    QString Rua;
};
BOOST_DESCRIBE_STRUCT(TCemiterioBlocoDto, (TBaseDto), (Descricao, IdCemiterioRua, Rua))
