/*
 * The stored header of a service order: codes, dates, person ids and free texts, each with a zero
 * or empty default. The class is not final because TOrdemServicoComplexPost extends it with the
 * child lists. BOOST_DESCRIBE_STRUCT lists every member after those of TBaseEntity.
 */
#pragma once

#include "Common.Base.Entity.h"

#include "DateTime.h"

#include <cstdint>

// The header of a funeral service order: who attended, when, its status and type, the
// contracting and authorising persons with their kinship, and the inspection notes.
class TOrdemServicoEntity : public TBaseEntity
{
    ZUNTA_CLASS(TOrdemServicoEntity)

    std::int64_t IdColaborador = 0;
    // The status is kept as a list code, while the list DTO also carries a status text and letter.
    std::int64_t ListaStatus = 0;
    TDateTime Data;
    bool IsSocial = false;
    QString CodigoLiberacaoPrefeitura;
    std::int64_t ListaTipoOrdemServico = 0;
    TDateTime HorarioAtendimento;
    std::int64_t ListaParentescoContratante = 0;
    std::int64_t ListaParentescoAutorizante = 0;
    std::int64_t IdPessoaContratante = 0;
    std::int64_t IdPessoaAutorizante = 0;
    QString JustificativaCancelamento;
    QString InspecaoExterna;
    QString InspecaoInterna;
    std::int64_t IdEmpresa = 0;
};
// This member list must match the class, or reflection will miss the field that was left out.
BOOST_DESCRIBE_STRUCT(TOrdemServicoEntity,
                      (TBaseEntity),
                      (IdColaborador,
                       ListaStatus,
                       Data,
                       IsSocial,
                       CodigoLiberacaoPrefeitura,
                       ListaTipoOrdemServico,
                       HorarioAtendimento,
                       ListaParentescoContratante,
                       ListaParentescoAutorizante,
                       IdPessoaContratante,
                       IdPessoaAutorizante,
                       JustificativaCancelamento,
                       InspecaoExterna,
                       InspecaoInterna,
                       IdEmpresa))
