#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// A draw number the insurer distributed for a request, with the return file it came in.
class TNumeroSorteioEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TNumeroSorteioEntity)

    std::int64_t IdRequisicaoNumeroSorteio = 0;
    QString Numero;
    int LoteDistribuicao = 0;
    QString FileName;
};
BOOST_DESCRIBE_STRUCT(TNumeroSorteioEntity,
                      (TBaseEntity),
                      (IdRequisicaoNumeroSorteio, Numero, LoteDistribuicao, FileName))
