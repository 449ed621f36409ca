#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One item of a stock entry as the back end lists it.
class TItensEntradasEstoqueDto final : public TBaseDto
{
    ZUNTA_CLASS(TItensEntradasEstoqueDto)

    std::int64_t IdEntradaEstoque = 0;
    std::int64_t IdServico = 0;
    double Quantidade = 0;
    double Valor = 0;
    QString Descricao;
    double Total = 0;
};
BOOST_DESCRIBE_STRUCT(TItensEntradasEstoqueDto,
                      (TBaseDto),
                      (IdEntradaEstoque, IdServico, Quantidade, Valor, Descricao, Total))
