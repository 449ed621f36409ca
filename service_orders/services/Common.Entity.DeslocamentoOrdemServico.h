/*
 * Holds one trip of a service item as saved with its order. It has the ids of the item, driver,
 * origin, destination, vehicle and companion, the departure and return dates and times with
 * odometer readings, and the distance driven. Unlike the trip DTO it carries no display names.
 * Trips travel in TItemOrdemServicoComplexPost's list, and removed ones go only as ids.
 */
#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// One trip made for a service item: driver, origin, destination, companion, vehicle, departure
// and return with their odometer readings, and the distance driven.
class TDeslocamentoOrdemServicoEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TDeslocamentoOrdemServicoEntity)

    std::int64_t IdItemOrdemServico = 0;
    std::int64_t IdColaborador = 0;
    std::int64_t IdPessoaOrigem = 0;
    std::int64_t IdPessoaDestino = 0;
    double VelocimetroSaida = 0;
    TDateTime HorarioSaida;
    double VelocimetroRetorno = 0;
    TDateTime HorarioRetorno;
    // The distance driven, held as given, beside the two odometer readings.
    double QuilometragemRodada = 0;
    TDateTime Data;
    TDateTime DataRetorno;
    TDateTime DataSaida;
    std::int64_t IdVeiculo = 0;
    std::int64_t IdPessoaAcompanhante = 0;
};
// A field added to the class but left out of this list is unknown to Boost.Describe.
BOOST_DESCRIBE_STRUCT(TDeslocamentoOrdemServicoEntity,
                      (TBaseEntity),
                      (IdItemOrdemServico,
                       IdColaborador,
                       IdPessoaOrigem,
                       IdPessoaDestino,
                       VelocimetroSaida,
                       HorarioSaida,
                       VelocimetroRetorno,
                       HorarioRetorno,
                       QuilometragemRodada,
                       Data,
                       DataRetorno,
                       DataSaida,
                       IdVeiculo,
                       IdPessoaAcompanhante))
