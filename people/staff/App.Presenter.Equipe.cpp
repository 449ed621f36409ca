/*
 * Builds the team presenter with a single DESCRICAO column and one child, the member presenter.
 * That child is bound to the member list and the remove list of the team's complex post.
 */
#include "App.Presenter.Equipe.h"

#include "App.Presenter.ColaboradorEquipe.h"
#include "Common.Entity.Equipe.h"

ZUNTA_REGISTER_PRESENTER(TEquipePresenter)

TEquipePresenter::TEquipePresenter()
    : TAggregatePresenterOf(QStringLiteral("TEquipePresenter"), { { "DESCRICAO", 100 } })
{
    // The team is the members' parent in the body, so IdEquipe stays 0.
    Child<TColaboradorEquipePresenter>(ListRemoveColaboradorEquipe,
                                       &TEquipeComplexPost::ColaboradorEquipes,
                                       &TEquipeComplexPost::RemoveColaboradorEquipes);
}

std::unique_ptr<TSerializeObject> TEquipePresenter::getById(std::int64_t AId)
{
    return service().findById<TEquipeEntity>(AId);
}
