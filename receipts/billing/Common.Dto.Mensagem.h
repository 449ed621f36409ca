#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// A message template as the back end lists it. The same shape carries the charge generator's
// answer (only CorpoMensagem is read) and the reason of a renegotiation's cancellation (Id is the
// renegotiation, Descricao the reason).
class TMensagemDto final : public TBaseDto
{
    ZUNTA_CLASS(TMensagemDto)

    QString Descricao;
    QString CorpoMensagem;
    std::int64_t ListaTipoMensagem = 0;
    QString CodigoTipoMensagem;
    QString TipoMensagem;
};
BOOST_DESCRIBE_STRUCT(
    TMensagemDto,
    (TBaseDto),
    (Descricao, CorpoMensagem, ListaTipoMensagem, CodigoTipoMensagem, TipoMensagem))
