#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.AcompanhamentoCobranca.h"
#include "Common.Dto.AcompanhamentoCobranca.h"
#include "Common.FilterClass.Cobranca.h"

// The collection follow-up: paged rows by the billing filter (holder, collector, portfolio,
// period). It has no record of its own.
class TAcompanhamentoCobrancaPresenter final
    : public TListPresenterOf<TAcompanhamentoCobrancaDto,
                              TAcompanhamentoCobrancaService,
                              TCobrancaFilterClass>
{
public:
    TAcompanhamentoCobrancaPresenter();
};
