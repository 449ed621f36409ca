#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// One item of a stock entry: a stocked service, its quantity and unit value. IdEntradaEstoque is
// 0 in an item added before its entry was saved.
class TItensEntradasEstoqueEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TItensEntradasEstoqueEntity)

    std::int64_t IdEntradaEstoque = 0;
    std::int64_t IdServico = 0;
    double Quantidade = 0;
    double Valor = 0;
    QString Descricao;
    double Total = 0;
};
BOOST_DESCRIBE_STRUCT(TItensEntradasEstoqueEntity,
                      (TBaseEntity),
                      (IdEntradaEstoque, IdServico, Quantidade, Valor, Descricao, Total))
