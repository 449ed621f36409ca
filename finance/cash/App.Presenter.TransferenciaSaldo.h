#pragma once

#include "App.Base.Presenter.Acao.h"
#include "App.Base.Presenter.h"
#include "App.Lib.AcaoSemResposta.h"
#include "Common.Dto.TransferenciaSaldo.h"

#include <memory>

// A balance transfer between two accounts: the dialog fills TransferenciaSaldoDto and sends it
// through the movement service. No record, no list and no service of its own.
class TTransferenciaSaldoPresenter final : public TAcaoPresenterOf<TBasePresenter>
{
public:
    TTransferenciaSaldoPresenter();

    TTransferenciaSaldoDto &TransferenciaSaldoDto() { return *m_transferenciaSaldoDto; }

    // The checks on a filled record, made before any question (after the required fields):
    // the value must be above 0 and the destination must differ from the origin. The first
    // that fails raises its "WARNING:" text.
    static void ValidarTransferencia(const TTransferenciaSaldoDto &ADto);

    // The transfer of the record (its accounts, value and date) as an action whose reply may
    // never come: the dialog asks Liberar before it sends.
    TAcaoSemResposta AcaoTransferencia() const;
    // Sends the record through a movement service of its own (token renewed first). A status
    // other than 200 raises the reply's text; on 200 the back end's message is shown. Any
    // thread.
    void postTransferenciaSaldo();

private:
    std::unique_ptr<TTransferenciaSaldoDto> m_transferenciaSaldoDto
        = std::make_unique<TTransferenciaSaldoDto>();
};
