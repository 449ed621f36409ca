/*
 * Describes a service order as it appears in the back end's list. It carries the header fields,
 * display texts beside some codes, the deceased's data and total, and flags about payment lines
 * and instalments. All members have in-class defaults, so a reply that omits one leaves zero,
 * false or empty. BOOST_DESCRIBE_STRUCT lists every member after those of TBaseDto, which gives
 * reflection its view of the type.
 */
#pragma once

#include "Common.Base.Dto.h"

#include "DateTime.h"

#include <cstdint>

// A service order as the back end lists it: the header with the names and descriptions joined,
// the deceased, the total and the state of its payment lines and instalments.
class TOrdemServicoDto final : public TBaseDto
{
    ZUNTA_CLASS(TOrdemServicoDto)

    TDateTime Data;
    QString Atendente;
    QString Status;
    // "A" open, "C" concluded, "X" cancelled.
    QString CodigoStatus;
    bool IsSocial = false;
    QString CodigoLiberacaoPrefeitura;
    // 0 when the order has no death record.
    std::int64_t IdPessoaFalecido = 0;
    // The list code of the order type, with TipoOrdemServico next to it as its text.
    std::int64_t ListaTipoOrdemServico = 0;
    QString TipoOrdemServico;
    TDateTime DataNascimento;
    // Initialised to 0, so an order with no priced service reads as zero.
    double ValorTotal = 0;
    TDateTime HorarioAtendimento;
    QString Contratante;
    QString ParentescoAutorizante;
    QString Autorizante;
    QString ParentescoContratante;
    QString Falecido;
    bool ContemFinanceiro = false;
    QString JustificativaCancelamento;
    QString InspecaoExterna;
    QString InspecaoInterna;
    std::int64_t IdEmpresa = 0;
    bool IsTitularFalecido = false;
    bool IsExisteParcelasAbertas = false;
    bool IsCancelada = false;
    bool IsTodasParcelasPagas = false;
    bool IsConveniado = false;
    bool IsFilial = false;
};
// A member added to the class must be added to this list too, or reflection over the type will not
// see it.
BOOST_DESCRIBE_STRUCT(TOrdemServicoDto,
                      (TBaseDto),
                      (Data,
                       Atendente,
                       Status,
                       CodigoStatus,
                       IsSocial,
                       CodigoLiberacaoPrefeitura,
                       IdPessoaFalecido,
                       ListaTipoOrdemServico,
                       TipoOrdemServico,
                       DataNascimento,
                       ValorTotal,
                       HorarioAtendimento,
                       Contratante,
                       ParentescoAutorizante,
                       Autorizante,
                       ParentescoContratante,
                       Falecido,
                       ContemFinanceiro,
                       JustificativaCancelamento,
                       InspecaoExterna,
                       InspecaoInterna,
                       IdEmpresa,
                       IsTitularFalecido,
                       IsExisteParcelasAbertas,
                       IsCancelada,
                       IsTodasParcelasPagas,
                       IsConveniado,
                       IsFilial))
