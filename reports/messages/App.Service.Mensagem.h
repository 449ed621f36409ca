#pragma once

#include "App.Base.Service.h"

// The message templates (/mensagem); the base calls serve it.
class TMensagemService final : public TBaseService
{
public:
    TMensagemService();
};
