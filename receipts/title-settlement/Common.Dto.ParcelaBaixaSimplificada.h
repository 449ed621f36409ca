#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// An instalment offered to the quick settlement (Id is the instalment's): the row of its lookup.
class TParcelaBaixaSimplificadaDto final : public TBaseDto
{
    ZUNTA_CLASS(TParcelaBaixaSimplificadaDto)

    double Valor = 0;
    TDateTime Vencimento;
    std::int64_t IdTitulo = 0;
    // Whether the instalment has a settlement already, as the back end reports it.
    std::int32_t PossuiBaixa = 0;
    QString NumeroDocumento;
    std::int32_t Parcela = 0;
    QString Nome;
    QString TipoTitulo;
    std::int64_t NumeroContrato = 0;
};
BOOST_DESCRIBE_STRUCT(TParcelaBaixaSimplificadaDto,
                      (TBaseDto),
                      (Valor,
                       Vencimento,
                       IdTitulo,
                       PossuiBaixa,
                       NumeroDocumento,
                       Parcela,
                       Nome,
                       TipoTitulo,
                       NumeroContrato))
