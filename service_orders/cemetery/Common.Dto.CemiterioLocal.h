/*
 * Declares the row of the plot list: the same fields as TCemiterioLocalEntity, in the same order,
 * with Falecido added after DescricaoStatus. Ids come paired with the description texts the back
 * end fills in, such as IdCemiterioBloco with CemiterioBloco and IdCemiterioLocalTamanho with
 * CemiterioTamanho. BOOST_DESCRIBE_STRUCT names the TBaseDto base and every member, so a member
 * added to the class must also be added there to be described.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One plot of the plot list, with the deceased using it (empty or null when none).
class TCemiterioLocalDto final : public TBaseDto
{
    ZUNTA_CLASS(TCemiterioLocalDto)

    QString Descricao;
    std::int64_t IdCemiterioBloco = 0;
    std::int64_t ListaCemiterioTipo = 0;
    std::int64_t ListaCemiterioStatus = 0;
    std::int64_t IdCemiterioLocalTamanho = 0;
    QString CemiterioTamanho;
    QString CemiterioBloco;
    QString DescricaoTipo;
    QString DescricaoStatus;
    QString Falecido;
    std::int64_t IdContratante = 0;
    std::int32_t Contrato = 0;
    TDateTime DataContrato;
    QString Contratante;
    QString CemiterioRua;
};
BOOST_DESCRIBE_STRUCT(TCemiterioLocalDto,
                      (TBaseDto),
                      (Descricao,
                       IdCemiterioBloco,
                       ListaCemiterioTipo,
                       ListaCemiterioStatus,
                       IdCemiterioLocalTamanho,
                       CemiterioTamanho,
                       CemiterioBloco,
                       DescricaoTipo,
                       DescricaoStatus,
                       Falecido,
                       IdContratante,
                       Contrato,
                       DataContrato,
                       Contratante,
                       CemiterioRua))
