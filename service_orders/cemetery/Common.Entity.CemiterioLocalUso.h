#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// One use of a plot: the deceased occupying it from a date until its release. IdCemiterioLocal
// is 0 in a use added before its plot was saved.
class TCemiterioLocalUsoEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TCemiterioLocalUsoEntity)

    std::int64_t IdCemiterioLocal = 0;
    std::int64_t IdPessoa = 0;
    TDateTime DataInicio;
    TDateTime DataLiberacao;
    QString Falecido;
    QString Identificacao;
};
BOOST_DESCRIBE_STRUCT(
    TCemiterioLocalUsoEntity,
    (TBaseEntity),
    (IdCemiterioLocal, IdPessoa, DataInicio, DataLiberacao, Falecido, Identificacao))
