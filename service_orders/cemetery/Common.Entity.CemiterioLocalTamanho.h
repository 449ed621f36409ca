#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The body of a plot size: its description and how many bodies a plot of that size holds.
class TCemiterioLocalTamanhoEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TCemiterioLocalTamanhoEntity)

    QString Descricao;
    std::int32_t Quantidade = 0;
};
BOOST_DESCRIBE_STRUCT(TCemiterioLocalTamanhoEntity, (TBaseEntity), (Descricao, Quantidade))
