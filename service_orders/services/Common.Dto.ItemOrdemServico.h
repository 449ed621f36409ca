/*
 * Holds one service item of a service order as the back end lists it. It has the entity's fields
 * plus the names joined for the service, company, technician, auxiliary technician and carência,
 * and the total the item would cost without its carência. BOOST_DESCRIBE_STRUCT lists every field
 * with TBaseDto as base; a field added to the class needs adding there too.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One service item of a service order as the back end lists it, with the names it joins.
class TItemOrdemServicoDto final : public TBaseDto
{
    ZUNTA_CLASS(TItemOrdemServicoDto)

    std::int64_t IdServico = 0;
    double Quantidade = 0;
    // The unit value; kit members typed from the window take their own value, 0 for a bonified
    // kit.
    double Valor = 0;
    QString Servico;
    std::int64_t IdEmpresa = 0;
    QString Empresa;
    // The services block row the item belongs to.
    std::int64_t IdServicoOrdemServico = 0;
    TDateTime DataServico;
    QString DescricaoExterna;
    std::int64_t IdPessoaTecnico = 0;
    std::int64_t IdPessoaAuxiliarTecnico = 0;
    QString DescricaoInterna;
    QString Tecnico;
    QString AuxiliarTecnico;
    // A bonified item is given free, at 0,00.
    bool IsServicoBonificado = false;
    std::int64_t IdItemCarencia = 0;
    QString NomeCarencia;
    // Rows with this flag are the ones removed and replaced when the deceased's services are added
    // again.
    bool IsAdicionadoAutomaticamente = false;
    // TotalSemCarencia gives this as the applied value over the applied percentage, or the applied
    // value itself when the percentage is 0.
    double TotalSemCarencia = 0; // what the item would cost without the carência
};
BOOST_DESCRIBE_STRUCT(TItemOrdemServicoDto,
                      (TBaseDto),
                      (IdServico,
                       Quantidade,
                       Valor,
                       Servico,
                       IdEmpresa,
                       Empresa,
                       IdServicoOrdemServico,
                       DataServico,
                       DescricaoExterna,
                       IdPessoaTecnico,
                       IdPessoaAuxiliarTecnico,
                       DescricaoInterna,
                       Tecnico,
                       AuxiliarTecnico,
                       IsServicoBonificado,
                       IdItemCarencia,
                       NomeCarencia,
                       IsAdicionadoAutomaticamente,
                       TotalSemCarencia))
