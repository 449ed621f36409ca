/*
 * Holds a listed insurer plan as plain fields, zero or empty until filled. They are described to
 * Boost.Describe with TBaseDto as base, so code that walks described members reaches each one.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// A stored insurer plan as the back end lists it, with the own plan's name.
class TPlanoSeguradoraDto final : public TBaseDto
{
    ZUNTA_CLASS(TPlanoSeguradoraDto)

    std::int64_t IdSeguradora = 0;
    std::int64_t IdPlano = 0;
    std::int64_t ListaTipoSorteio = 0;
    std::int64_t ListaTipoPlano = 0;
    QString CodigoPlano;
    int CodigoPlanoCapitalizacao = 0;
    double PercentualIof = 0.0;
    QString ApoliceAcidente;
    QString ApoliceDecesso;
    QString Plano;
};
// A member added to the class must also be listed here, or described-member walks skip it.
BOOST_DESCRIBE_STRUCT(TPlanoSeguradoraDto,
                      (TBaseDto),
                      (IdSeguradora,
                       IdPlano,
                       ListaTipoSorteio,
                       ListaTipoPlano,
                       CodigoPlano,
                       CodigoPlanoCapitalizacao,
                       PercentualIof,
                       ApoliceAcidente,
                       ApoliceDecesso,
                       Plano))
