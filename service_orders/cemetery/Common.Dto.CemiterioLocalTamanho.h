#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One plot size of the size list and lookup.
class TCemiterioLocalTamanhoDto final : public TBaseDto
{
    ZUNTA_CLASS(TCemiterioLocalTamanhoDto)

    QString Descricao;
    std::int32_t Quantidade = 0;
};
BOOST_DESCRIBE_STRUCT(TCemiterioLocalTamanhoDto, (TBaseDto), (Descricao, Quantidade))
