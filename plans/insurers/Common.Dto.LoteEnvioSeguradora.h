#pragma once

#include "Common.Base.Dto.h"
#include "DateTime.h"

#include <cstdint>

// A send batch of the batch list and lookup, with its insurer's name, its type and its
// draw-number request.
class TLoteEnvioSeguradoraDto final : public TBaseDto
{
    ZUNTA_CLASS(TLoteEnvioSeguradoraDto)

    TDateTime Data;
    int Ano = 0;
    int Sequencial = 0;
    bool Gerado = false;
    QString Seguradora;
    QString CodigoTipoLoteEnvio;
    QString TipoLoteEnvio;
    std::int64_t IdRequisicaoNumeroSorteio = 0;
    int QuantidadeNumeroSorte = 0;
};
BOOST_DESCRIBE_STRUCT(TLoteEnvioSeguradoraDto,
                      (TBaseDto),
                      (Data,
                       Ano,
                       Sequencial,
                       Gerado,
                       Seguradora,
                       CodigoTipoLoteEnvio,
                       TipoLoteEnvio,
                       IdRequisicaoNumeroSorteio,
                       QuantidadeNumeroSorte))
