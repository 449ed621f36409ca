#pragma once

#include "App.Base.Presenter.SubCadastro.Grandchild.h"
#include "App.Service.ProfissionalConvenio.h"
#include "Common.ComplexPost.ProfissionalConvenio.h"
#include "Common.Dto.ProfissionalConvenio.h"

// The professionals of the agreement being edited, kept in the window until the agreement is
// saved. Removing a professional removes his or her specialty rows with it (the grandchild
// table, set by the agreement presenter).
class TProfissionalConvenioPresenter final
    : public TSubCadastroPresenterWithGrandchildOf<TProfissionalConvenioComplexPost,
                                                   TProfissionalConvenioDto,
                                                   TProfissionalConvenioService>
{
public:
    TProfissionalConvenioPresenter();

protected:
    QString GetFieldsSearch() override;
    void loadRows() override;
    // PROFISSIONAL: the chosen person's name.
    void afterUpdateInfoRegistroFK() override;
};
