#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.LogProcessamento.h"
#include "Common.Dto.LogProcessamento.h"
#include "Common.Entity.LogProcessamento.h"
#include "Common.FilterClass.LogProcessamento.h"

#include <cstdint>

// The processing logs: listed by status and users, and cancelled one at a time.
class TLogProcessamentoPresenter final : public TCadastroPresenterOf<TLogProcessamentoEntity,
                                                                     TLogProcessamentoDto,
                                                                     TLogProcessamentoService,
                                                                     TLogProcessamentoFilterClass>
{
public:
    TLogProcessamentoPresenter();

    // Any thread.
    void cancelamento(std::int64_t AId);
};
