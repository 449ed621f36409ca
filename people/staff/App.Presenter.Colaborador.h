#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Service.Colaborador.h"
#include "Common.ComplexPost.Colaborador.h"
#include "Common.Dto.Colaborador.h"

#include <QStringList>

// The staff members: lists them (the staff lookup lists them through it too) and saves a staff
// member as one aggregate with the employments, and under each employment its function and
// salary history and its team history, built from the tables of the staff window's sub-forms;
// the removed function and team rows of all employments go with the first employment.
class TColaboradorPresenter final
    : public TAggregatePresenterOf<TColaboradorComplexPost, TColaboradorDto, TColaboradorService>
{
public:
    TColaboradorPresenter();

    // The ids (as text) of stored rows removed in the window, one list per child kind; the
    // sub-forms' presenters add to them, a save sends them, clearing the record empties them.
    QStringList ListRemoveColaboradorEmpresa;
    QStringList ListRemoveFuncaoColaboradorEmpresa;
    QStringList ListRemoveEquipeColaboradorEmpresa;

protected:
    // The staff member alone; the child lists are read by the window's loaders.
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override;
    // The employments' presenter removes an employment's function and team rows with it.
    void afterConnectChildren() override;
};
