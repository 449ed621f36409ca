#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// A message template as it is saved: its name, its body (aliases the back end replaces with each
// addressee's data) and its message type (a "TIPO_MENSAGEM" system-list row).
class TMensagemEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TMensagemEntity)

    QString Descricao;
    QString CorpoMensagem;
    std::int64_t ListaTipoMensagem = 0;
};
BOOST_DESCRIBE_STRUCT(TMensagemEntity, (TBaseEntity), (Descricao, CorpoMensagem, ListaTipoMensagem))
