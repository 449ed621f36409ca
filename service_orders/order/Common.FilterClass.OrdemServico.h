#pragma once

#include "Common.Base.FilterClass.h"

// The filter of the service order list and of the service-order reports. Every member is a
// filter text: the value, "#" and the display text. The order window's filter bar fills all but
// IdOrdemServico and MostrarServicos, which its prints fill.
class TOrdemServicoFilterClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TOrdemServicoFilterClass)

    QString IdOrdemServico;
    QString ListaStatus;
    QString ApenasOrdensDiaAtual;
    QString IdAtendente;
    QString IdContratante;
    QString IdFalecido;
    QString ListaTipoOrdemServico;
    QString IdAutorizante;
    QString PeriodoDataFinal;
    QString PeriodoDataInicial;
    QString MostrarServicos;
    QString PendenteFinanceiro;
    QString SomenteParticular;
    QString SomenteConveniado;
};
BOOST_DESCRIBE_STRUCT(TOrdemServicoFilterClass,
                      (TBaseFilterClass),
                      (IdOrdemServico,
                       ListaStatus,
                       ApenasOrdensDiaAtual,
                       IdAtendente,
                       IdContratante,
                       IdFalecido,
                       ListaTipoOrdemServico,
                       IdAutorizante,
                       PeriodoDataFinal,
                       PeriodoDataInicial,
                       MostrarServicos,
                       PendenteFinanceiro,
                       SomenteParticular,
                       SomenteConveniado))
