/*
 * Declares the schedule row and lists its fields to Boost.Describe, so that code enumerating the
 * described members reaches each one.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One collection appointment of the schedule list, with the names of holder and collector and
// the contract's code.
class TAgendaCobrancaDto final : public TBaseDto
{
    ZUNTA_CLASS(TAgendaCobrancaDto)

    std::int64_t IdColaborador = 0;
    std::int64_t IdContrato = 0;
    QString Observacao;
    QString Titular;
    QString Colaborador;
    int CodigoContrato = 0;
    // Hora and Data are separate values, matching the presenter's separate HORA and DATA columns.
    TDateTime Hora;
    TDateTime Data;
    TDateTime DataCadastro;
    std::int64_t IdOwner = 0;
    double Latitude = 0;
    double Longitude = 0;
    std::int64_t IdTitular = 0;
};
// A field left out of this list is not among the members that Boost.Describe enumerates; every
// member declared above is listed.
BOOST_DESCRIBE_STRUCT(TAgendaCobrancaDto,
                      (TBaseDto),
                      (IdColaborador,
                       IdContrato,
                       Observacao,
                       Titular,
                       Colaborador,
                       CodigoContrato,
                       Hora,
                       Data,
                       DataCadastro,
                       IdOwner,
                       Latitude,
                       Longitude,
                       IdTitular))
