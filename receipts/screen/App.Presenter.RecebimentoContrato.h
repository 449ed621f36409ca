#pragma once

#include "App.Base.Presenter.Acao.h"
#include "App.Base.Presenter.h"

// The receipt screen's bound controls (contract, the month-limit switch, the fee fields); it edits
// no record and calls no service of its own.
class TRecebimentoContratoPresenter final : public TAcaoPresenterOf<TBasePresenter>
{
public:
    TRecebimentoContratoPresenter();
};
