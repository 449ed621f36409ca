#pragma once

#include "Common.Base.Dto.h"

// One processing log as the back end lists it, with the names of its users and status.
class TLogProcessamentoDto final : public TBaseDto
{
    ZUNTA_CLASS(TLogProcessamentoDto)

    QString UsuarioRequisicao;
    QString Resource;
    QString StatusProcessamento;
    QString DeviceRequest;
    QString UsuarioDispositivo;
    TDateTime DataCadastro;
    QString UsuarioConclusao;
    TDateTime DataConclusao;
};
BOOST_DESCRIBE_STRUCT(TLogProcessamentoDto,
                      (TBaseDto),
                      (UsuarioRequisicao,
                       Resource,
                       StatusProcessamento,
                       DeviceRequest,
                       UsuarioDispositivo,
                       DataCadastro,
                       UsuarioConclusao,
                       DataConclusao))
