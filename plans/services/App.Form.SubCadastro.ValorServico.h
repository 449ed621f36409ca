#pragma once

#include "App.Adapter.Frame.ValorServico.h"
#include "App.Base.Form.SubCadastro.Valor.h"
#include "App.Presenter.ValorServico.h"

// "Valores": the value history of the service being edited (value, insured capital and
// deductible from a date on).
class TFormSubCadastroValorServico final
    : public TFormSubCadastroValorOf<TValorServicoPresenter, TValorServicoFrameAdapter>
{
public:
    explicit TFormSubCadastroValorServico(QWidget *AParent = nullptr);

    TLabel *LabelValorCapitalSegurado;
    TEdit *EditValorCapitalSegurado;
    TLabel *LabelFranquia;
    TEdit *EditFranquia;
    TLabel *LabelListaTipoFranquia;
    TEdit *EditListaTipoFranquia;

protected:
    void fillListControl() override;
};
