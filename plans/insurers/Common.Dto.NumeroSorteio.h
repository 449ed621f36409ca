#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// A draw number of the draw-number list and lookup.
class TNumeroSorteioDto final : public TBaseDto
{
    ZUNTA_CLASS(TNumeroSorteioDto)

    std::int64_t IdRequisicaoNumeroSorteio = 0;
    QString Numero;
    int LoteDistribuicao = 0;
};
BOOST_DESCRIBE_STRUCT(TNumeroSorteioDto,
                      (TBaseDto),
                      (IdRequisicaoNumeroSorteio, Numero, LoteDistribuicao))
