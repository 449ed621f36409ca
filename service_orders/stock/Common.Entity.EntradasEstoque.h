#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// A stock entry: goods received from a supplier on a date, under the supplier's document, by a
// company, registered by a staff member. The names are the back end's.
class TEntradasEstoqueEntity : public TBaseEntity
{
    ZUNTA_CLASS(TEntradasEstoqueEntity)

    std::int64_t IdPessoa = 0; // the supplier
    TDateTime Data;
    std::int64_t IdColaborador = 0;
    QString Documento;
    std::int64_t IdEmpresa = 0;
    QString Empresa;
    QString Colaborador;
};
BOOST_DESCRIBE_STRUCT(TEntradasEstoqueEntity,
                      (TBaseEntity),
                      (IdPessoa, Data, IdColaborador, Documento, IdEmpresa, Empresa, Colaborador))
