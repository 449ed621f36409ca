#pragma once

#include "Common.Base.Entity.h"

// A message field as the back end keeps it; this client only reads the fields.
class TCampoMensagemEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TCampoMensagemEntity)

    QString Descricao;
    QString AliasCampo;
};
BOOST_DESCRIBE_STRUCT(TCampoMensagemEntity, (TBaseEntity), (Descricao, AliasCampo))
