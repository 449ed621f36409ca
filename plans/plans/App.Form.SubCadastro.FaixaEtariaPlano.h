/*
 * Declares the age-band sub-form. It pairs the kinship sub-form base with the age-band presenter
 * and adapter through TFormOf, and adds the two age fields.
 */
#pragma once

#include "App.Base.Form.SubCadastro.Parentesco.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.FaixaEtariaPlano.h"
#include "App.Adapter.Frame.FaixaEtariaPlano.h"

// Forward declarations are enough, since the header holds only pointers to these.
class TEdit;
class TLabel;

// "FormSubCadastroFaixaEtariaPlano": the age bands the plan being edited covers per kinship.
class TFormSubCadastroFaixaEtariaPlano final : public TFormOf<TFormBaseSubCadastroParentesco,
                                                              TFaixaEtariaPlanoPresenter,
                                                              TFaixaEtariaPlanoFrameAdapter>
{
public:
    explicit TFormSubCadastroFaixaEtariaPlano(QWidget *AParent = nullptr);

    // Set up by the constructor's placement calls.
    TLabel *LabelFaixaEtariaInicial;
    TEdit *EditFaixaEtariaInicial;
    TLabel *LabelFaixaEtariaFinal;
    TEdit *EditFaixaEtariaFinal;

protected:
    void fillListControl() override;
};
