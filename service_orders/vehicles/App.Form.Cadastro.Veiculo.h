#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Veiculo.h"
#include "App.Adapter.Frame.Veiculo.h"

class TDateEdit;
class TEdit;
class TLabel;

// "CADASTRO DE VEICULOS": lists, creates, edits and removes the company's vehicles, which the
// trips of service items choose through the vehicle lookup. Opened from a menu by class name or
// from the lookup.
class TFormCadastroVeiculo final
    : public TFormOf<TFormBaseCadastro, TVeiculoPresenter, TVeiculoFrameAdapter>
{
public:
    explicit TFormCadastroVeiculo(QWidget *AParent = nullptr);

    TLabel *LabelMarca;
    TEdit *EditMarca;
    TLabel *LabelModelo;
    TEdit *EditModelo;
    TLabel *LabelCor;
    TEdit *EditCor;
    TLabel *LabelPlaca;
    TEdit *EditPlaca;
    TLabel *LabelChassi;
    TEdit *EditChassi;
    TLabel *LabelRenavam;
    TEdit *EditRenavam;
    TLabel *LabelDataCompra;
    TDateEdit *DateEditDataCompra;
    TLabel *LabelKmInicial;
    TEdit *EditKmInicial;
    TLabel *LabelValor;
    TEdit *EditValor;
    TLabel *LabelObservacao;
    TEdit *EditObservacao;

protected:
    void fillListControl() override;
};
