/*
 * Declares the read-only row of one contract member that the member list and lookup receive, and
 * lists its base and fields with BOOST_DESCRIBE_STRUCT for reflection. Several system-list ids
 * travel next to their display texts, so a row can be shown without another lookup.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One member of a contract as the member list and lookup show it. CodigoParentesco "01" is the
// holder; a DataBaixa of 0 means the member has not left.
class TDependenteContratoDto final : public TBaseDto
{
    ZUNTA_CLASS(TDependenteContratoDto)

    std::int64_t IdPessoa = 0;
    // The draw number's id; NumeroSorteio carries its text.
    std::int64_t IdNumeroSorteio = 0;
    // The kinship's system-list id; Parentesco carries its text and CodigoParentesco its code.
    std::int64_t ListaParentesco = 0;
    // The leaving reason's system-list id; BaixaContrato carries its text.
    std::int64_t ListaBaixaContrato = 0;
    TDateTime DataFiliacao;
    TDateTime DataBaixa;
    QString Pessoa;
    QString Parentesco;
    QString BaixaContrato;
    QString NumeroSorteio;
    bool IsEnviaEmail = false;
    QString CodigoParentesco;
    bool IsPoliticamenteExposto = false;
    TDateTime DataNascimento;
    int NumeroContrato = 0;
    int QuantidadeDependenteContrato = 0;
    bool IsJaCobrado = false;
    QString CpfCnpj;
    TDateTime DataInclusaoTitular;
    TDateTime DataValidadeCartao;
    bool IsEmCarencia = false;
    bool IsFalecido = false;
    bool ContemServicosAdicionais = false;
};
// Only the members named here are described; a field added above but left out of this list is not
// reflected.
BOOST_DESCRIBE_STRUCT(TDependenteContratoDto,
                      (TBaseDto),
                      (IdPessoa,
                       IdNumeroSorteio,
                       ListaParentesco,
                       ListaBaixaContrato,
                       DataFiliacao,
                       DataBaixa,
                       Pessoa,
                       Parentesco,
                       BaixaContrato,
                       NumeroSorteio,
                       IsEnviaEmail,
                       CodigoParentesco,
                       IsPoliticamenteExposto,
                       DataNascimento,
                       NumeroContrato,
                       QuantidadeDependenteContrato,
                       IsJaCobrado,
                       CpfCnpj,
                       DataInclusaoTitular,
                       DataValidadeCartao,
                       IsEmCarencia,
                       IsFalecido,
                       ContemServicosAdicionais))
