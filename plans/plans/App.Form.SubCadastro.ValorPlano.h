#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ValorPlano.h"
#include "App.Adapter.Frame.ValorPlano.h"

class TDateEdit;
class TEdit;
class TLabel;

// "Valores do Plano": the price history of the plan being edited.
class TFormSubCadastroValorPlano final
    : public TFormOf<TFormBaseSubCadastro, TValorPlanoPresenter, TValorPlanoFrameAdapter>
{
public:
    explicit TFormSubCadastroValorPlano(QWidget *AParent = nullptr);

    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelValor;
    TEdit *EditValor;
    TLabel *LabelValorParcela;
    TEdit *EditValorParcela;

protected:
    void fillListControl() override;
};
