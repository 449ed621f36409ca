/*
 * Declares one vehicle row of the list and lookup: the entity's ten fields, described to
 * Boost.Describe after its TBaseDto base, in declaration order.
 */
#pragma once

#include "Common.Base.Dto.h"

// One vehicle of the vehicle list and lookup.
class TVeiculoDto final : public TBaseDto
{
    ZUNTA_CLASS(TVeiculoDto)

    QString Marca;
    QString Modelo;
    QString Cor;
    QString Placa;
    QString Chassi;
    QString Renavam;
    TDateTime DataCompra;
    double KmInicial = 0;
    double Valor = 0;
    QString Observacao;
};
BOOST_DESCRIBE_STRUCT(
    TVeiculoDto,
    (TBaseDto),
    (Marca, Modelo, Cor, Placa, Chassi, Renavam, DataCompra, KmInicial, Valor, Observacao))
