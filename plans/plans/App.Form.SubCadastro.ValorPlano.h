#pragma once

#include "App.Adapter.Frame.ValorPlano.h"
#include "App.Base.Form.SubCadastro.Valor.h"
#include "App.Presenter.ValorPlano.h"

// "Valores do Plano": the price history of the plan being edited (the price, the base of the
// waiting periods, and the instalment's value from a date on).
class TFormSubCadastroValorPlano final
    : public TFormSubCadastroValorOf<TValorPlanoPresenter, TValorPlanoFrameAdapter>
{
public:
    explicit TFormSubCadastroValorPlano(QWidget *AParent = nullptr);

    TLabel *LabelValorParcela;
    TEdit *EditValorParcela;

protected:
    void fillListControl() override;
};
