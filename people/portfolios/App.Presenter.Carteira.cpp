/*
 * Saves a portfolio as one aggregate with its collector and neighbourhood rows. It registers each
 * child presenter with its remove list and the body members it fills, and passes title moves and
 * single reads to the service.
 */
#include "App.Presenter.Carteira.h"

#include "App.Presenter.BairroCarteira.h"
#include "App.Presenter.ColaboradorCarteira.h"
#include "Common.ComplexPost.AlteracaoTituloCarteira.h"

ZUNTA_REGISTER_PRESENTER(TCarteiraPresenter)

TCarteiraPresenter::TCarteiraPresenter()
    : TAggregatePresenterOf(QStringLiteral("TCarteiraPresenter"),
                            { { "DESCRICAO", 100 },
                              { "COLABORADOR", 100 },
                              { "PREVISAO_CALCULO_FINANCEIRO", 0, "0000000000" },
                              { "IS_COBRADOR_EXTERNO_ATIVO" } })
{
    // The portfolio is its children's parent in the body, so their IdCarteira stays 0.
    using P = TCarteiraComplexPost;
    // Each child pairs its remove list with the body's rows member and its remove member.
    Child<TColaboradorCarteiraPresenter>(
        ListRemoveColaboradorCarteira, &P::ColaboradorCarteiras, &P::RemoveColaboradorCarteiras);
    Child<TBairroCarteiraPresenter>(
        ListRemoveBairroCarteira, &P::BairroCarteiras, &P::RemoveBairroCarteiras);
}

void TCarteiraPresenter::AlteracaoTitulo(const TAlteracaoTituloCarteiraComplexPost &AComplexPost)
{
    service().postAlteracaoTitulo(AComplexPost);
}

std::unique_ptr<TSerializeObject> TCarteiraPresenter::getById(std::int64_t AId)
{
    // Read as a TCarteiraEntity by id.
    return service().findById<TCarteiraEntity>(AId);
}
