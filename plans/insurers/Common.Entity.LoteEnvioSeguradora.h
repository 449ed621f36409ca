#pragma once

#include "Common.Base.Entity.h"
#include "DateTime.h"

#include <cstdint>

// The body of a send batch to an insurer: its type (a row of the system list "LAYOUT_MAPFRE",
// codes "NEW" and "PAG"), its date and number, and whether its file was generated.
class TLoteEnvioSeguradoraEntity : public TBaseEntity
{
    ZUNTA_CLASS(TLoteEnvioSeguradoraEntity)

    std::int64_t IdSeguradora = 0;
    int ListaTipoLoteEnvio = 0;
    TDateTime Data;
    int Ano = 0;
    int Sequencial = 0;
    bool Gerado = false;
};
BOOST_DESCRIBE_STRUCT(TLoteEnvioSeguradoraEntity,
                      (TBaseEntity),
                      (IdSeguradora, ListaTipoLoteEnvio, Data, Ano, Sequencial, Gerado))
