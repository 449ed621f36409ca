#pragma once

#include "App.Base.Form.SubCadastro.Parentesco.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.DependentePlano.h"
#include "App.Adapter.Frame.DependentePlano.h"

class TEdit;
class TLabel;
class TFormSubCadastroServicoDependentePlano;

// "Dependentes do Plano": the kinships that may join the plan being edited, each with its extra
// services.
class TFormSubCadastroDependentePlano final : public TFormOf<TFormBaseSubCadastroParentesco,
                                                             TDependentePlanoPresenter,
                                                             TDependentePlanoFrameAdapter>
{
public:
    // AServicos: the extra services' sub-form (not owned).
    explicit TFormSubCadastroDependentePlano(TFormSubCadastroServicoDependentePlano *AServicos,
                                             QWidget *AParent = nullptr);

    TLabel *LabelFaixaEtaria;
    TEdit *EditFaixaEtaria;
    // The extra services of the dependent row open (not owned), registered as this window's own
    // sub-form.
    TFormSubCadastroServicoDependentePlano *const FormServicoDependentePlano;

protected:
    void fillListControl() override;
    void FormCreate() override;
    void changeListMenuGrupo() override;
    void fillTopText() override;
};
