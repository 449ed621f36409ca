#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.CampoMensagem.h"
#include "Common.Dto.CampoMensagem.h"
#include "Common.Entity.CampoMensagem.h"

#include <optional>

// The message fields the back end knows; the template window offers their aliases.
class TCampoMensagemPresenter final
    : public TCadastroPresenterOf<TCampoMensagemEntity, TCampoMensagemDto, TCampoMensagemService>
{
public:
    TCampoMensagemPresenter();

    // Every field at once: the first page of 100, without search, fixed filter or filter body.
    // No list for status 304; a failure raises. Any thread.
    std::optional<TObjectList<TCampoMensagemDto>> listarCamposMensagem();
};
