#pragma once

#include "Common.Base.Entity.h"
#include "DateTime.h"

#include <cstdint>

// A contract member reported in a PAG batch with the validity of the member's draw. The back end
// fills these rows; the client sends the list empty.
class TDependenteLoteTituloEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TDependenteLoteTituloEntity)

    std::int64_t IdLoteEnvioSeguradora = 0;
    std::int64_t IdDependenteContrato = 0;
    TDateTime DataVigenciaSorteio;
};
BOOST_DESCRIBE_STRUCT(TDependenteLoteTituloEntity,
                      (TBaseEntity),
                      (IdLoteEnvioSeguradora, IdDependenteContrato, DataVigenciaSorteio))
