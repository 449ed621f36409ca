#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.CarenciaServico.h"
#include "App.Adapter.Frame.CarenciaServico.h"

class TEdit;
class TLabel;

// "Carências": the waiting-period rules of the service being edited, one per waiting-period
// type.
class TFormSubCadastroCarenciaServico final
    : public TFormOf<TFormBaseSubCadastro, TCarenciaServicoPresenter, TCarenciaServicoFrameAdapter>
{
public:
    explicit TFormSubCadastroCarenciaServico(QWidget *AParent = nullptr);

    TLabel *LabelCarencia;
    TEdit *EditCarencia;

protected:
    void fillListControl() override;
};
