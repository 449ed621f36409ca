#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// A renegotiation as a record: the cash movement that made it and the title it created. The
// renegotiation list reads and saves none; it is the list presenter's record all the same.
class TRenegociacaoParcelaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TRenegociacaoParcelaEntity)

    std::int64_t IdMovimentacaoFinanceira = 0;
    std::int64_t IdTitulo = 0;
};
BOOST_DESCRIBE_STRUCT(TRenegociacaoParcelaEntity,
                      (TBaseEntity),
                      (IdMovimentacaoFinanceira, IdTitulo))
