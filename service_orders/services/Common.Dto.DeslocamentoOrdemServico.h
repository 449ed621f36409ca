/*
 * Holds one trip of a service item as the back end lists it. It has the same ids, odometer
 * readings, dates, times and distance as the trip entity, plus the display names joined for the
 * driver, places, vehicle and companion. BOOST_DESCRIBE_STRUCT names every field with TBaseDto as
 * base, so a field added to the class but not to that list stays unknown to Boost.Describe.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One trip of a service item as the back end lists it, with the names it joins.
class TDeslocamentoOrdemServicoDto final : public TBaseDto
{
    ZUNTA_CLASS(TDeslocamentoOrdemServicoDto)

    std::int64_t IdItemOrdemServico = 0;
    std::int64_t IdColaborador = 0;
    std::int64_t IdPessoaOrigem = 0;
    std::int64_t IdPessoaDestino = 0;
    double VelocimetroSaida = 0;
    TDateTime HorarioSaida;
    double VelocimetroRetorno = 0;
    TDateTime HorarioRetorno;
    double QuilometragemRodada = 0;
    TDateTime Data;
    // Colaborador, LocalDestino, LocalOrigem, Veiculo and Acompanhante are the names joined for
    // the ids; the trip entity has none of them.
    QString Colaborador;
    QString LocalDestino;
    QString LocalOrigem;
    // Return and departure dates are kept apart from HorarioRetorno and HorarioSaida, as in the
    // trip entity.
    TDateTime DataRetorno;
    TDateTime DataSaida;
    std::int64_t IdVeiculo = 0;
    std::int64_t IdPessoaAcompanhante = 0;
    QString Veiculo;
    QString Acompanhante;
};
// The member list here must follow the class: a field missing from it is not described.
BOOST_DESCRIBE_STRUCT(TDeslocamentoOrdemServicoDto,
                      (TBaseDto),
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
                       Colaborador,
                       LocalDestino,
                       LocalOrigem,
                       DataRetorno,
                       DataSaida,
                       IdVeiculo,
                       IdPessoaAcompanhante,
                       Veiculo,
                       Acompanhante))
