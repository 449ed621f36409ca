#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Service.EntradasEstoque.h"
#include "Common.ComplexPost.EntradasEstoque.h"
#include "Common.Dto.EntradasEstoque.h"
#include "Common.FilterClass.EntradasEstoque.h"

#include <QStringList>

// The stock entries: the presenter of the entry window. An entry is saved as an aggregate with
// the rows of the item window's table and the ids of the stored items removed there.
class TEntradasEstoquePresenter final : public TAggregatePresenterOf<TEntradasEstoqueComplexPost,
                                                                     TEntradasEstoqueDto,
                                                                     TEntradasEstoqueService,
                                                                     TEntradasEstoqueFilterClass>
{
public:
    TEntradasEstoquePresenter();

    // Ids, as text, of stored items removed in the window; the item presenter fills it, a save
    // sends it, clearing the record empties it.
    QStringList ListRemoveItensEntradaEStoque;
};
