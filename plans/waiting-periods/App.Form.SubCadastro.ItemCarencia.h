#pragma once

#include "App.Base.Form.SubCadastro.Parentesco.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ItemCarencia.h"
#include "App.Adapter.Frame.ItemCarencia.h"

class TEdit;
class TLabel;

// "Cadastro de Parentescos": the items of a waiting-period rule inside the rule window, one per
// kinship and age, with the days of waiting and the percentage of the contract.
class TFormSubCadastroItemCarencia final : public TFormOf<TFormBaseSubCadastroParentesco,
                                                          TItemCarenciaPresenter,
                                                          TItemCarenciaFrameAdapter>
{
public:
    explicit TFormSubCadastroItemCarencia(QWidget *AParent = nullptr);

    TLabel *LabelFaixaEtaria;
    TEdit *EditFaixaEtaria;
    TLabel *LabelDiasCarencia;
    TEdit *EditDiasCarencia;
    TLabel *LabelPercentual;
    TEdit *EditPercentual;

protected:
    void fillListControl() override;
};
