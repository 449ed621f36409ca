#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.FaixaComissao.h"
#include "App.Adapter.Frame.FaixaComissao.h"

class TEdit;
class TLabel;

// "Faixas de Comissões": the commission bands of the time band open in the commission-table
// window, each a commission type with its quantity, percentage and value.
class TFormSubCadastroFaixaComissao final
    : public TFormOf<TFormBaseSubCadastro, TFaixaComissaoPresenter, TFaixaComissaoFrameAdapter>
{
public:
    explicit TFormSubCadastroFaixaComissao(QWidget *AParent = nullptr);

    TLabel *LabelListaTipoComissao;
    TEdit *EditListaTipoComissao;
    TLabel *LabelQuantidade;
    TEdit *EditQuantidade;
    TLabel *LabelPercentual;
    TEdit *EditPercentual;
    TLabel *LabelValor;
    TEdit *EditValor;

protected:
    void fillListControl() override;
};
