#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Service.Equipe.h"
#include "Common.ComplexPost.Equipe.h"
#include "Common.Dto.Equipe.h"

#include <QStringList>

// The teams of staff members: lists them (the team lookup lists them through it too) and saves
// a team as one aggregate with the rows of its member sub-form.
class TEquipePresenter final
    : public TAggregatePresenterOf<TEquipeComplexPost, TEquipeDto, TEquipeService>
{
public:
    TEquipePresenter();

    // Ids, as text, of stored members removed in the window; the member presenter fills it, a
    // save sends it, clearing the record empties it.
    QStringList ListRemoveColaboradorEquipe;

protected:
    // The team alone; its members are read by the window's loader.
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override;
};
