#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One use of a plot as the back end lists it.
class TCemiterioLocalUsoDto final : public TBaseDto
{
    ZUNTA_CLASS(TCemiterioLocalUsoDto)

    std::int64_t IdCemiterioLocal = 0;
    std::int64_t IdPessoa = 0;
    TDateTime DataInicio;
    TDateTime DataLiberacao;
    QString Falecido;
    QString Identificacao;
};
BOOST_DESCRIBE_STRUCT(
    TCemiterioLocalUsoDto,
    (TBaseDto),
    (IdCemiterioLocal, IdPessoa, DataInicio, DataLiberacao, Falecido, Identificacao))
