#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ValorServico.h"
#include "App.Adapter.Frame.ValorServico.h"

class TDateEdit;
class TEdit;
class TLabel;

// "Valores": the value history of the service being edited (value, insured capital and
// deductible from a date on).
class TFormSubCadastroValorServico final
    : public TFormOf<TFormBaseSubCadastro, TValorServicoPresenter, TValorServicoFrameAdapter>
{
public:
    explicit TFormSubCadastroValorServico(QWidget *AParent = nullptr);

    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelValor;
    TEdit *EditValor;
    TLabel *LabelValorCapitalSegurado;
    TEdit *EditValorCapitalSegurado;
    TLabel *LabelFranquia;
    TEdit *EditFranquia;
    TLabel *LabelListaTipoFranquia;
    TEdit *EditListaTipoFranquia;

protected:
    void fillListControl() override;
};
