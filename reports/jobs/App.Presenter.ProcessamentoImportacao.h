#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Lib.AcaoSemResposta.h"
#include "App.Service.ProcessamentoImportacao.h"
#include "Common.Dto.ProcessamentoImportacao.h"

// The import processing window's presenter: no record of its own, only its controls and the
// request.
class TProcessamentoImportacaoPresenter final
    : public TListPresenterOf<TProcessamentoImportacaoDto, TProcessamentoImportacaoService>
{
public:
    TProcessamentoImportacaoPresenter();

    // The processing of what the request selects (its sides, its contract) as an action whose
    // reply may never come: the window asks Liberar before it sends.
    static TAcaoSemResposta AcaoProcessamento(const TProcessamentoImportacaoDto &AProcessamento);
    // Any thread; raises what the service raises.
    void executarProcessamento(const TProcessamentoImportacaoDto &AProcessamento);
};
