#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The services block of a service order: the discount granted on its services and the
// deceased's carência base.
class TServicoOrdemServicoEntity : public TBaseEntity
{
    ZUNTA_CLASS(TServicoOrdemServicoEntity)

    std::int64_t IdOrdemServico = 0;
    double ValorDesconto = 0;
    double BaseCalculoCarencia = 0;
};
BOOST_DESCRIBE_STRUCT(TServicoOrdemServicoEntity,
                      (TBaseEntity),
                      (IdOrdemServico, ValorDesconto, BaseCalculoCarencia))
