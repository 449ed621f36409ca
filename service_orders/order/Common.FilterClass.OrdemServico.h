#pragma once

#include "Common.Base.FilterClass.h"

// The filter of the service-order list and of the service-order reports. Every member is a
// filter text (value "#" display text) and travels even when empty: the order window's filter bar
// fills all but IdOrdemServico and MostrarServicos, its prints fill those two, and the report
// window fills its own.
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
