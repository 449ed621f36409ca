#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Service.Servico.h"
#include "Common.ComplexPost.Servico.h"
#include "Common.Dto.Servico.h"

#include <QStringList>

// The services: lists them (also for the service lookup) and saves a service with its values,
// waiting-period rules and kit members as one aggregate, built from the child tables the
// service window's sub-forms edit. The stock list is only shown.
class TServicoPresenter final
    : public TAggregatePresenterOf<TServicoComplexPost, TServicoDto, TServicoService>
{
public:
    TServicoPresenter();

    // The ids (as text) of stored children removed in the window, one list per child kind; the
    // sub-forms' presenters add to them. Emptied when the presenter is cleared.
    QStringList ListRemoveValorServico;
    QStringList ListRemoveCarenciaServico;
    QStringList ListRemoveItemKitServico;

protected:
    // The service alone; its children are read by the sub-forms.
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override;
};
