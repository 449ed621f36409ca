#pragma once

#include "App.Base.Presenter.Acao.h"
#include "App.Base.Presenter.h"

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
};
