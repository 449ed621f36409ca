#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.AgendaCobranca.h"
#include "Common.Dto.AgendaCobranca.h"
#include "Common.Entity.AgendaCobranca.h"
#include "Common.FilterClass.Cobranca.h"

// The collection schedule: appointments read, saved and listed by the billing filter (holder,
// collector, portfolio, period).
class TAgendaCobrancaPresenter final : public TCadastroPresenterOf<TAgendaCobrancaEntity,
                                                                   TAgendaCobrancaDto,
                                                                   TAgendaCobrancaService,
                                                                   TCobrancaFilterClass>
{
public:
    TAgendaCobrancaPresenter();
};
