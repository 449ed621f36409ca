#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.ProcessamentoImportacao.h"
#include "Common.Dto.ProcessamentoImportacao.h"

// The import processing window's presenter: no record of its own, only its controls and the
// request.
class TProcessamentoImportacaoPresenter final
    : public TListPresenterOf<TProcessamentoImportacaoDto, TProcessamentoImportacaoService>
{
public:
    TProcessamentoImportacaoPresenter();

    // Any thread; raises what the service raises.
    void executarProcessamento(const TProcessamentoImportacaoDto &AProcessamento);
};
