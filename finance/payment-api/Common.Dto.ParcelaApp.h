/*
 * Carries one instalment payment as the collectors' app reports it. Money is held as double, dates
 * as TDateTime, and the customer, region and payment-type ids as 64-bit integers. The position is
 * held as Latitude and Longitude. Every field starts at 0, false or empty.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// An instalment as the collectors' mobile app reports its payment, kept in a webhook log of type
// "02".
class TParcelaAppDto final : public TBaseDto
{
    ZUNTA_CLASS(TParcelaAppDto)

    QString PagtoParcial;
    double ValorParcela = 0;
    QString NumParcela;
    double ValorDesconto = 0;
    TDateTime DataVencimento;
    std::int64_t IdParcela = 0;
    TDateTime DataPagamento;
    double ValorJuros = 0;
    double ValorPagar = 0;
    double ValorPago = 0;
    std::int64_t IdTipoPagto = 0;
    std::int64_t IdCliente = 0;
    double Latitude = 0;
    double Longitude = 0;
    // NumeroSequencialParcela and CodigoCliente are 32-bit, while the Id… fields are 64-bit.
    std::int32_t NumeroSequencialParcela = 0;
    std::int64_t IdRegiao = 0;
    std::int32_t CodigoCliente = 0;
    QString NumeroDocumentoApp;
    bool ParcelaEstornada = false;
};
// Lists every field with TBaseDto as the base. Any new field must be added here too, or it is not
// described.
BOOST_DESCRIBE_STRUCT(TParcelaAppDto,
                      (TBaseDto),
                      (PagtoParcial,
                       ValorParcela,
                       NumParcela,
                       ValorDesconto,
                       DataVencimento,
                       IdParcela,
                       DataPagamento,
                       ValorJuros,
                       ValorPagar,
                       ValorPago,
                       IdTipoPagto,
                       IdCliente,
                       Latitude,
                       Longitude,
                       NumeroSequencialParcela,
                       IdRegiao,
                       CodigoCliente,
                       NumeroDocumentoApp,
                       ParcelaEstornada))
