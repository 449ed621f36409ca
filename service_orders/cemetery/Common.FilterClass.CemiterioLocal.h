#pragma once

#include "Common.Base.FilterClass.h"

// The filter of the plot list. Every member is a filter text: the value, "#" and the display
// text; the window leaves Descricao and IdCemiterioLocalTamanho empty.
class TCemiterioLocalFilterClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TCemiterioLocalFilterClass)

    QString Descricao;
    QString IdCemiterioBloco;
    QString ListaCemiterioTipo;
    QString ListaCemiterioStatus;
    QString IdCemiterioLocalTamanho;
    QString IdPessoa;
    QString IdContratante;
    QString Contrato;
};
BOOST_DESCRIBE_STRUCT(TCemiterioLocalFilterClass,
                      (TBaseFilterClass),
                      (Descricao,
                       IdCemiterioBloco,
                       ListaCemiterioTipo,
                       ListaCemiterioStatus,
                       IdCemiterioLocalTamanho,
                       IdPessoa,
                       IdContratante,
                       Contrato))
