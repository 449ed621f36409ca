#pragma once

#include "App.Base.Presenter.Acao.h"
#include "App.Base.Presenter.h"
#include "App.Lib.AcaoSemResposta.h"
#include "App.Service.GeradorCobranca.h"

#include <QString>

class TGeradorCobrancaComplexPost;

// The charge generator's presenter: binds the generator's and the simplified dialog's controls
// and forwards their bodies to the service, whose failures pass. The caller keeps the body. No
// record of its own.
class TGeradorCobrancaPresenter final
    : public TAcaoPresenterOf<TBasePresenter, TGeradorCobrancaService>
{
public:
    TGeradorCobrancaPresenter();

    // The generation for the body's contracts, portfolios, plans and competences, and the
    // simplified charge (fees) for its contracts, portfolios and plans, as actions whose reply
    // may never come: a window asks Liberar before it sends.
    static TAcaoSemResposta AcaoGeracao(const TGeradorCobrancaComplexPost &AGeradorCobranca);
    static TAcaoSemResposta
    AcaoCobrancaSimplificada(const TGeradorCobrancaComplexPost &AGeradorCobranca);

    // What was not generated; empty when everything was. Any thread.
    QString gerarCobranca(const TGeradorCobrancaComplexPost &AGeradorCobranca);
    // Any thread.
    void gerarCobrancaSimplificada(const TGeradorCobrancaComplexPost &AGeradorCobranca);

private:
    TGeradorCobrancaService &service() const
    {
        return static_cast<TGeradorCobrancaService &>(*Service());
    }
};
