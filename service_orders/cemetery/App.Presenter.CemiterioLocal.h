#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Service.CemiterioLocal.h"
#include "Common.ComplexPost.CemiterioLocal.h"
#include "Common.Dto.CemiterioLocal.h"
#include "Common.FilterClass.CemiterioLocal.h"

#include <QStringList>

// The cemetery plots: the presenter of the plot window. A plot is saved as an aggregate with the
// rows of the use window's table and the ids of the stored uses removed there.
class TCemiterioLocalPresenter final : public TAggregatePresenterOf<TCemiterioLocalComplexPost,
                                                                    TCemiterioLocalDto,
                                                                    TCemiterioLocalService,
                                                                    TCemiterioLocalFilterClass>
{
public:
    TCemiterioLocalPresenter();

    // Ids, as text, of stored uses removed in the window; the use presenter fills it, a save
    // sends it, clearing the record empties it.
    QStringList ListRemoveCemiterioLocalUso;
};
