#pragma once

#include "App.Form.SubCadastro.Base.ServicoPlano.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.AdicionalContratoPlano.h"
#include "App.Adapter.Frame.AdicionalContratoPlano.h"

class TDateEdit;
class TEdit;
class TLabel;

// "ADICIONAIS DE CONTRATO": the add-ons a contract of the plan being edited may carry; "Valor do
// Serviço" shows the service's price × the index when a row is opened.
class TFormSubCadastroAdicionalContratoPlano final
    : public TFormOf<TFormBaseSubCadastroServicoPlano,
                     TAdicionalContratoPlanoPresenter,
                     TAdicionalContratoPlanoFrameAdapter>
{
public:
    explicit TFormSubCadastroAdicionalContratoPlano(QWidget *AParent = nullptr);

    TLabel *LabelParcelas;
    TEdit *EditParcelas;
    TLabel *LabelListaCobrancaServico;
    TEdit *EditListaCobrancaServico;
    TLabel *LabelListaTipoCobranca;
    TEdit *EditListaTipoCobranca;
    TLabel *LabelDataFinal;
    TDateEdit *DateEditDataFinal;
    TLabel *LabelListaBaixaAdicional;
    TEdit *EditListaBaixaAdicional;

protected:
    void fillListControl() override;
};
