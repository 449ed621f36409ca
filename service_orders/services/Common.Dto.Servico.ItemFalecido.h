#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One service of a deceased's contract with the carência the back end applies to it on the
// order's date.
class TItemFalecidoServicoDto final : public TBaseDto
{
    ZUNTA_CLASS(TItemFalecidoServicoDto)

    double PorcentagemAplicada = 0; // of the service's value
    std::int64_t IdItemCarencia = 0; // 0 when no waiting-period item applies
    double ValorAplicado = 0; // the service's value with the percentage applied
    std::int64_t IdServico = 0;
    QString NomeCarenciaAplicada;
    QString NomeServico;
    bool IsServicoKit = false;
    TDateTime DataInicioCarencia;
    std::int32_t DiasCarencia = 0;
};
BOOST_DESCRIBE_STRUCT(TItemFalecidoServicoDto,
                      (TBaseDto),
                      (PorcentagemAplicada,
                       IdItemCarencia,
                       ValorAplicado,
                       IdServico,
                       NomeCarenciaAplicada,
                       NomeServico,
                       IsServicoKit,
                       DataInicioCarencia,
                       DiasCarencia))
