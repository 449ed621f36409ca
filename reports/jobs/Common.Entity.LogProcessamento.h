#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// A request the back end processed: its status (a row of "STATUS_PROCESSAMENTO"), who and which
// device sent it, the resource, body and reply, and who concluded it when.
class TLogProcessamentoEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TLogProcessamentoEntity)

    std::int64_t ListaStatusProcessamento = 0;
    std::int64_t IdUsuarioRequest = 0;
    QString DeviceRequest;
    QString Resource;
    QString Body;
    QString Response;
    std::int64_t IdUsuarioConclusao = 0;
    TDateTime DataConclusao;
};
BOOST_DESCRIBE_STRUCT(TLogProcessamentoEntity,
                      (TBaseEntity),
                      (ListaStatusProcessamento,
                       IdUsuarioRequest,
                       DeviceRequest,
                       Resource,
                       Body,
                       Response,
                       IdUsuarioConclusao,
                       DataConclusao))
