#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// One service item of a service order: the service, quantity, unit value, date, the company and
// staff that render it, descriptions and, for an item of the deceased's contract, its carência.
class TItemOrdemServicoEntity : public TBaseEntity
{
    ZUNTA_CLASS(TItemOrdemServicoEntity)

    std::int64_t IdServico = 0;
    double Quantidade = 0;
    double Valor = 0;
    std::int64_t IdEmpresa = 0;
    std::int64_t IdServicoOrdemServico = 0;
    TDateTime DataServico;
    QString DescricaoExterna;
    std::int64_t IdPessoaTecnico = 0;
    std::int64_t IdPessoaAuxiliarTecnico = 0;
    QString DescricaoInterna;
    bool IsServicoBonificado = false;
    std::int64_t IdItemCarencia = 0; // 0 when none
    bool IsAdicionadoAutomaticamente = false; // from the deceased's contract
};
BOOST_DESCRIBE_STRUCT(TItemOrdemServicoEntity,
                      (TBaseEntity),
                      (IdServico,
                       Quantidade,
                       Valor,
                       IdEmpresa,
                       IdServicoOrdemServico,
                       DataServico,
                       DescricaoExterna,
                       IdPessoaTecnico,
                       IdPessoaAuxiliarTecnico,
                       DescricaoInterna,
                       IsServicoBonificado,
                       IdItemCarencia,
                       IsAdicionadoAutomaticamente))
