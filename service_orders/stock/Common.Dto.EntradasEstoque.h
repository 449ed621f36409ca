#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One stock entry of the entry list, with the supplier's name.
class TEntradasEstoqueDto final : public TBaseDto
{
    ZUNTA_CLASS(TEntradasEstoqueDto)

    std::int64_t IdPessoa = 0;
    TDateTime Data;
    std::int64_t IdColaborador = 0;
    QString Documento;
    std::int64_t IdEmpresa = 0;
    QString Pessoa;
};
BOOST_DESCRIBE_STRUCT(TEntradasEstoqueDto,
                      (TBaseDto),
                      (IdPessoa, Data, IdColaborador, Documento, IdEmpresa, Pessoa))
