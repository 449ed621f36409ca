#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The back end's record of a cancelled instalment, with the reason and its justification; the
// client only knows the class.
class TCancelamentoParcelaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TCancelamentoParcelaEntity)

    std::int64_t IdMovimentacaoFinanceira = 0;
    std::int32_t IdMotivo = 0;
    QString Justificativa;
};
BOOST_DESCRIBE_STRUCT(TCancelamentoParcelaEntity,
                      (TBaseEntity),
                      (IdMovimentacaoFinanceira, IdMotivo, Justificativa))
