/*
 * Declares the listed form of a member's additional service: the same fields as
 * TServicoDependenteEntity plus display texts (service name, value, and text and code of each
 * system list). BOOST_DESCRIBE_STRUCT exposes them for reflection.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One additional service of a contract member as the back end lists it: the service, its index
// and instalments, its use and charging kinds and its end.
class TServicoDependenteDto final : public TBaseDto
{
    ZUNTA_CLASS(TServicoDependenteDto)

    std::int64_t IdDependenteContrato = 0;
    std::int64_t IdServico = 0;
    TDateTime Data;
    double Indice = 0;
    int Utilizacao = 0;
    int Parcelas = 0;
    TDateTime PrimeiroVencimento;
    QString Servico;
    double Valor = 0;
    QString TipoUtilizacao;
    // The use kind's system-list id; TipoUtilizacao and CodigoTipoUtilizacao carry its text and
    // code.
    std::int64_t ListaTipoUtilizacao = 0;
    QString CodigoTipoUtilizacao;
    // The charging kind's system-list id; CobrancaServico and CodigoCobrancaServico carry its text
    // and code.
    std::int64_t ListaCobrancaServico = 0;
    QString CobrancaServico;
    QString CodigoCobrancaServico;
    QString BaixaAdicional;
    // The end reason's system-list id, shown through BaixaAdicional.
    std::int64_t ListaBaixaAdicional = 0;
    TDateTime DataFinal;
};
BOOST_DESCRIBE_STRUCT(TServicoDependenteDto,
                      (TBaseDto),
                      (IdDependenteContrato,
                       IdServico,
                       Data,
                       Indice,
                       Utilizacao,
                       Parcelas,
                       PrimeiroVencimento,
                       Servico,
                       Valor,
                       TipoUtilizacao,
                       ListaTipoUtilizacao,
                       CodigoTipoUtilizacao,
                       ListaCobrancaServico,
                       CobrancaServico,
                       CodigoCobrancaServico,
                       BaixaAdicional,
                       ListaBaixaAdicional,
                       DataFinal))
