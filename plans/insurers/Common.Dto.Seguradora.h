/*
 * Holds a listed insurer as plain fields, zero, empty or default dates until filled, described to
 * Boost.Describe with TBaseDto as base.
 */
#pragma once

#include "Common.Base.Dto.h"
#include "DateTime.h"

#include <cstdint>

// An insurer of the insurer list and lookup, with the person's name.
class TSeguradoraDto final : public TBaseDto
{
    ZUNTA_CLASS(TSeguradoraDto)

    std::int64_t IdPessoa = 0;
    QString CodigoContrato;
    int CodigoClienteCapitalizacao = 0;
    TDateTime DataContrato;
    QString Seguradora;
    TDateTime DataUltimaTroca;
};
// A member missing from this list is invisible to described-member walks.
BOOST_DESCRIBE_STRUCT(TSeguradoraDto,
                      (TBaseDto),
                      (IdPessoa,
                       CodigoContrato,
                       CodigoClienteCapitalizacao,
                       DataContrato,
                       Seguradora,
                       DataUltimaTroca))
