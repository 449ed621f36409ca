#pragma once

#include "Common.Base.Dto.h"

// A message field the back end knows: the name shown to the user and the alias written into a
// template's body.
class TCampoMensagemDto final : public TBaseDto
{
    ZUNTA_CLASS(TCampoMensagemDto)

    QString Descricao;
    QString AliasCampo;
};
BOOST_DESCRIBE_STRUCT(TCampoMensagemDto, (TBaseDto), (Descricao, AliasCampo))
