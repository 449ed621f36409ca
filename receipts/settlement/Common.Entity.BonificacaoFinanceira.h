#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The back end's record of a waived instalment; the client only knows the class.
class TBonificacaoFinanceiraEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TBonificacaoFinanceiraEntity)

    std::int64_t IdMovimentacaoFinanceira = 0;
};
BOOST_DESCRIBE_STRUCT(TBonificacaoFinanceiraEntity, (TBaseEntity), (IdMovimentacaoFinanceira))
