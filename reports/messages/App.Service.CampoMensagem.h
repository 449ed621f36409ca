#pragma once

#include "App.Base.Service.h"

// The message fields (/campo-mensagem); the base calls serve it.
class TCampoMensagemService final : public TBaseService
{
public:
    TCampoMensagemService();
};
