#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The link the back end keeps between a cash movement and the payment line that paid it; the
// client only knows the class.
class TMovimentacaoFormaBaixaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TMovimentacaoFormaBaixaEntity)

    std::int64_t IdMovimentacaoFinanceira = 0;
    std::int64_t IdFormaBaixaFinanceira = 0;
};
BOOST_DESCRIBE_STRUCT(TMovimentacaoFormaBaixaEntity,
                      (TBaseEntity),
                      (IdMovimentacaoFinanceira, IdFormaBaixaFinanceira))
