#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// A collection appointment: the collector visits the contract's holder on a date at a time; a
// note may go with it. The coordinates come from the collectors' application; the client keeps
// them as they were.
class TAgendaCobrancaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TAgendaCobrancaEntity)

    std::int64_t IdColaborador = 0;
    std::int64_t IdContrato = 0;
    QString Observacao;
    // Only the time of day is used.
    TDateTime Hora;
    TDateTime Data;
    double Latitude = 0;
    double Longitude = 0;
};
BOOST_DESCRIBE_STRUCT(TAgendaCobrancaEntity,
                      (TBaseEntity),
                      (IdColaborador, IdContrato, Observacao, Hora, Data, Latitude, Longitude))
