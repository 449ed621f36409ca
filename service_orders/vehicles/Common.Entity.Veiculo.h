#pragma once

#include "Common.Base.Entity.h"

// The body of one of the company's vehicles.
class TVeiculoEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TVeiculoEntity)

    QString Marca;
    QString Modelo;
    QString Cor;
    QString Placa;
    QString Chassi;
    QString Renavam;
    TDateTime DataCompra;
    double KmInicial = 0; // odometer when acquired
    double Valor = 0;
    QString Observacao;
};
BOOST_DESCRIBE_STRUCT(
    TVeiculoEntity,
    (TBaseEntity),
    (Marca, Modelo, Cor, Placa, Chassi, Renavam, DataCompra, KmInicial, Valor, Observacao))
