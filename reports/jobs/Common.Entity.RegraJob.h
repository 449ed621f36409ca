#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// A scheduled job rule of the back end: what it calls, when, with which body and method. Known
// to the class registry by name; no window of the client builds it.
class TRegraJobEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TRegraJobEntity)

    std::int64_t ListaTipoRegra = 0;
    QString Recurso;
    TDateTime PeriodoInicial;
    TDateTime PeriodoFinal;
    TDateTime Horario;
    QString BodyRequisicao;
    QString CamposFormulario;
    std::int64_t ListaTipoMetodo = 0;
};
BOOST_DESCRIBE_STRUCT(TRegraJobEntity,
                      (TBaseEntity),
                      (ListaTipoRegra,
                       Recurso,
                       PeriodoInicial,
                       PeriodoFinal,
                       Horario,
                       BodyRequisicao,
                       CamposFormulario,
                       ListaTipoMetodo))
