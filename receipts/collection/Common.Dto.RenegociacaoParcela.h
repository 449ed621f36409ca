#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One renegotiation as the back end lists it: the title it created (the id sent to cancel it),
// the holder, who made it, its totals, the competences it replaced and, once cancelled, why.
class TRenegociacaoParcelaDto final : public TBaseDto
{
    ZUNTA_CLASS(TRenegociacaoParcelaDto)

    std::int64_t IdTitulo = 0;
    bool IsCancelado = false;
    QString Titular;
    QString UsuarioRenegociacao;
    double ValorTotalRecebidoRenegociacao = 0;
    double ValorTotalRenegociado = 0;
    int NumeroContrato = 0;
    QString Motivo;
    QString ParcelasRenegociadas;
};
BOOST_DESCRIBE_STRUCT(TRenegociacaoParcelaDto,
                      (TBaseDto),
                      (IdTitulo,
                       IsCancelado,
                       Titular,
                       UsuarioRenegociacao,
                       ValorTotalRecebidoRenegociacao,
                       ValorTotalRenegociado,
                       NumeroContrato,
                       Motivo,
                       ParcelasRenegociadas))
