#pragma once

#include "Common.Base.FilterClass.h"

// The search filter of the processing logs. Every property is a filter text: the value, "#" and
// the text shown, empty when its control is empty.
class TLogProcessamentoFilterClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TLogProcessamentoFilterClass)

    QString IdUsuarioConclusao;
    QString IdUsuarioRequest;
    QString ListaStatus;
};
BOOST_DESCRIBE_STRUCT(TLogProcessamentoFilterClass,
                      (TBaseFilterClass),
                      (IdUsuarioConclusao, IdUsuarioRequest, ListaStatus))
