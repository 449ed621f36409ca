#pragma once

#include "App.Base.Presenter.Acao.h"
#include "App.Base.Presenter.h"
#include "App.Lib.AcaoSemResposta.h"

class TAlterarDataUltimaCobrancaImportacaoContratoDto;

// The bindings of the last-billing-date view and its one action; it edits no record.
class TAlterarDataUltimaCobrancaPresenter final : public TAcaoPresenterOf<TBasePresenter>
{
public:
    TAlterarDataUltimaCobrancaPresenter();

    // Sends the change through a contract service of its own; a refusal raises the reply's
    // text, no reply the connection's.
    void AlterarDataUltimaCobrancaImportacao(
        const TAlterarDataUltimaCobrancaImportacaoContratoDto &ADto);
    // That change (the contract and the date) as an action whose reply may never come: the view
    // asks Liberar before it is sent.
    static TAcaoSemResposta
    AcaoAlteracao(const TAlterarDataUltimaCobrancaImportacaoContratoDto &ADto);
};
