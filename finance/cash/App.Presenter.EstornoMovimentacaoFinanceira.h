#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Lib.AcaoSemResposta.h"
#include "App.Service.EstornoMovimentacaoFinanceira.h"
#include "Common.Entity.EstornoMovimentacaoFinanceira.h"

// The reversal of a cash movement. One presenter serves every reversal of a list window: the
// reversal dialog binds its controls to it and re-creates the entity from them at each
// confirmation. It has no list of its own.
class TEstornoMovimentacaoFinanceiraPresenter final
    : public TCadastroPresenterOf<TEstornoMovimentacaoFinanceiraEntity,
                                  TEstornoMovimentacaoFinanceiraEntity,
                                  TEstornoMovimentacaoFinanceiraService>
{
public:
    TEstornoMovimentacaoFinanceiraPresenter();

    // The reversal of the entity's movement as an action whose reply may never come: the
    // window asks Liberar before it sends.
    TAcaoSemResposta AcaoEstorno();
    // POSTs the entity to "/complex". Any 200 is success, whatever its body; another status
    // raises the reply's text. Any thread.
    void PostEstorno();
};
