#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Service.Relatorio.h"
#include "Common.Dto.Relatorio.h"
#include "Common.Entity.Relatorio.h"

// The report catalogue: the report lookup (the plan's "Relatório") lists TRelatorioDto rows of
// the caller's report type through it. No window edits the catalogue.
class TRelatorioPresenter final
    : public TCadastroPresenterOf<TRelatorioEntity, TRelatorioDto, TRelatorioService>
{
public:
    TRelatorioPresenter();
};
