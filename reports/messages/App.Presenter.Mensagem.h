#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.Mensagem.h"
#include "Common.Dto.Mensagem.h"
#include "Common.Entity.Mensagem.h"

// The message templates: the template window lists, reads and saves them through it.
class TMensagemPresenter final
    : public TCadastroPresenterOf<TMensagemEntity, TMensagemDto, TMensagemService>
{
public:
    TMensagemPresenter();
};
