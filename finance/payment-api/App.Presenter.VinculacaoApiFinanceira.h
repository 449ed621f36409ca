#pragma once

#include "App.Base.Presenter.Acao.h"
#include "App.Base.Presenter.Cadastro.h"
#include "App.Lib.AcaoSemResposta.h"
#include "App.Service.PessoaIntegracaoApi.h"

#include "DateTime.h"

#include <cstdint>

// The bindings of the linking view and its one action, the bulk linking of a portfolio's people
// to a payment-API integration. It edits no record and never loads a list.
class TVinculacaoApiFinanceiraPresenter final
    : public TAcaoPresenterOf<TBaseCadastroPresenter, TPessoaIntegracaoApiService>
{
public:
    TVinculacaoApiFinanceiraPresenter();

    // The linking of the portfolio's people to the integration as an action whose reply may
    // never come: the view asks Liberar before it sends.
    static TAcaoSemResposta AcaoVinculacao(std::int64_t AIdIntegracaoApiFinanceira,
                                           std::int64_t AIdCarteira);
    // Sends the linking through the link service (up to one hour); a refusal raises the reply's
    // text, no reply the connection's. Any thread.
    void GravarVinculacaoApiFinanceira(std::int64_t AIdIntegracaoApiFinanceira,
                                       std::int64_t AIdCarteira,
                                       std::int64_t AIdMotivo,
                                       TDateTime ADataInicial,
                                       bool AVincularClientesCadastrados);

protected:
    void CreateFieldsDataSet() override;
};
