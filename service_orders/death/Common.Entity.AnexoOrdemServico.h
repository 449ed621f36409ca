#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// An attachment of a death record: a file's name, content and kind. This client attaches none.
class TAnexoOrdemServicoEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TAnexoOrdemServicoEntity)

    std::int64_t IdObitoOrdemServico = 0;
    QString Nome;
    TSString Conteudo;
    std::int64_t ListaTipoArquivo = 0;
};
BOOST_DESCRIBE_STRUCT(TAnexoOrdemServicoEntity,
                      (TBaseEntity),
                      (IdObitoOrdemServico, Nome, Conteudo, ListaTipoArquivo))
