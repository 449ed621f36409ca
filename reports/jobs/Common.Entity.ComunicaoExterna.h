#pragma once

#include "Common.Base.Entity.h"

// One call of the back end to an outside interface. Known to the class registry by name; no
// window of the client builds it.
class TComunicaoExternaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TComunicaoExternaEntity)

    QString Metodo;
    QString ContentRequisicao;
    QString ContentResposta;
    QString Url;
    QString Api;
    QString Rotina;
};
BOOST_DESCRIBE_STRUCT(TComunicaoExternaEntity,
                      (TBaseEntity),
                      (Metodo, ContentRequisicao, ContentResposta, Url, Api, Rotina))
