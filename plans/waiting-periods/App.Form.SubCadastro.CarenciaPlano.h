#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.CarenciaPlano.h"
#include "App.Adapter.Frame.CarenciaPlano.h"

class TEdit;
class TLabel;

// "Carências do Plano": the waiting-period rules of the plan being edited, at most one per type.
class TFormSubCadastroCarenciaPlano final
    : public TFormOf<TFormBaseSubCadastro, TCarenciaPlanoPresenter, TCarenciaPlanoFrameAdapter>
{
public:
    explicit TFormSubCadastroCarenciaPlano(QWidget *AParent = nullptr);

    TLabel *LabelCarencia;
    TEdit *EditCarencia;

protected:
    void fillListControl() override;
};
