#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// A NEW batch's request for draw numbers: how many it asks the insurer for.
class TRequisicaoNumeroSorteioEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TRequisicaoNumeroSorteioEntity)

    std::int64_t IdLoteEnvioSeguradora = 0;
    int Quantidade = 0;
};
BOOST_DESCRIBE_STRUCT(TRequisicaoNumeroSorteioEntity,
                      (TBaseEntity),
                      (IdLoteEnvioSeguradora, Quantidade))
