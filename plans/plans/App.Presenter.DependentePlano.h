#pragma once

#include "App.Base.Presenter.SubCadastro.Grandchild.h"
#include "App.Service.DependentePlano.h"
#include "Common.Dto.DependentePlano.h"
#include "Common.Entity.DependentePlano.h"

// The kinships that may join the plan being edited as dependents, kept in the window until the
// plan is saved. Removing a dependent removes its extra services with it (the grandchild table,
// set by the plan presenter).
class TDependentePlanoPresenter final
    : public TSubCadastroPresenterWithGrandchildOf<TDependentePlanoEntity,
                                                   TDependentePlanoDto,
                                                   TDependentePlanoService>
{
public:
    TDependentePlanoPresenter();

protected:
    QString GetFieldsSearch() override;
    void loadRows() override;
    // PARENTESCO: the chosen kinship's text.
    void afterUpdateInfoRegistroFK() override;
};
