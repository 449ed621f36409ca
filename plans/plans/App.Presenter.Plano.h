#pragma once

#include "App.Base.Presenter.Aggregate.h"
#include "App.Service.Plano.h"
#include "Common.ComplexPost.Plano.h"
#include "Common.Dto.Plano.h"
#include "Common.FilterClass.Plano.h"

#include <QStringList>

// The plans: lists them (also for the plan lookup) and saves a plan with its nine child lists as
// one aggregate, built from the tables the plan window's sub-forms edit: the dependents each
// with the extra services hanging under it (the removed services in the first dependent).
class TPlanoPresenter final
    : public TAggregatePresenterOf<TPlanoComplexPost, TPlanoDto, TPlanoService, TPlanoFilterClass>
{
public:
    TPlanoPresenter();

    // The ids (as text) of stored children removed in the window, one list per child kind; the
    // sub-forms' presenters add to them. Emptied when the presenter is cleared.
    QStringList ListRemoveCarenciaPlano;
    QStringList ListRemoveDependentePlano;
    QStringList ListRemoveServicoPlano;
    QStringList ListRemoveValorPlano;
    QStringList ListRemoveFaixaEtariaPlano;
    QStringList ListRemoveServicoDependentePlano;
    QStringList ListRemoveAdicionalContratoPlano;
    QStringList ListRemoveConvenioPlano;
    QStringList ListRemoveVendedorPlano;

protected:
    // The plan alone; its children are read by the sub-forms.
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override;
    // The dependents' presenter removes a dependent's extra services with it.
    void afterConnectChildren() override;
};
