#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// The services block of a service order as the back end lists it.
class TServicoOrdemServicoDto final : public TBaseDto
{
    ZUNTA_CLASS(TServicoOrdemServicoDto)

    std::int64_t IdOrdemServico = 0;
    double ValorDesconto = 0;
    double BaseCalculoCarencia = 0;
};
BOOST_DESCRIBE_STRUCT(TServicoOrdemServicoDto,
                      (TBaseDto),
                      (IdOrdemServico, ValorDesconto, BaseCalculoCarencia))
