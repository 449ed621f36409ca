#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.VendedorPlano.h"
#include "App.Adapter.Frame.VendedorPlano.h"

class TEdit;
class TLabel;

// "VENDEDORES NO PLANO": the staff members allowed to sell the plan being edited.
class TFormSubCadastroVendedorPlano final
    : public TFormOf<TFormBaseSubCadastro, TVendedorPlanoPresenter, TVendedorPlanoFrameAdapter>
{
public:
    explicit TFormSubCadastroVendedorPlano(QWidget *AParent = nullptr);

    TLabel *LabelColaborador;
    TEdit *EditColaborador;

protected:
    void fillListControl() override;
};
