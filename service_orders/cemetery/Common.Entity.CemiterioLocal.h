#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// A cemetery plot: a numbered place in a block, of a registered size, with a type and a status
// (rows of "CEMITERIO_LOCAL_TIPO" and "CEMITERIO_LOCAL_STATUS") and optionally a contractor and a
// contract. The descriptions are the back end's.
class TCemiterioLocalEntity : public TBaseEntity
{
    ZUNTA_CLASS(TCemiterioLocalEntity)

    QString Descricao;
    std::int64_t IdCemiterioBloco = 0;
    std::int64_t ListaCemiterioTipo = 0;
    std::int64_t ListaCemiterioStatus = 0;
    std::int64_t IdCemiterioLocalTamanho = 0;
    QString CemiterioTamanho;
    QString CemiterioBloco;
    QString DescricaoTipo;
    QString DescricaoStatus;
    std::int64_t IdContratante = 0; // 0 when none
    std::int32_t Contrato = 0; // the contract's number, 0 when none
    TDateTime DataContrato;
    QString Contratante;
    QString CemiterioRua;
};
BOOST_DESCRIBE_STRUCT(TCemiterioLocalEntity,
                      (TBaseEntity),
                      (Descricao,
                       IdCemiterioBloco,
                       ListaCemiterioTipo,
                       ListaCemiterioStatus,
                       IdCemiterioLocalTamanho,
                       CemiterioTamanho,
                       CemiterioBloco,
                       DescricaoTipo,
                       DescricaoStatus,
                       IdContratante,
                       Contrato,
                       DataContrato,
                       Contratante,
                       CemiterioRua))
