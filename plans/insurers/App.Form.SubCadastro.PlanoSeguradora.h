#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.PlanoSeguradora.h"
#include "App.Adapter.Frame.PlanoSeguradora.h"

class TEdit;
class TLabel;

// "Cadastro de Planos da Seguradora": the plans of an insurer inside the insurer window, each
// one of the company's plans with the insurer's codes, IOF percentage and policies.
class TFormSubCadastroPlanoSeguradora final
    : public TFormOf<TFormBaseSubCadastro, TPlanoSeguradoraPresenter, TPlanoSeguradoraFrameAdapter>
{
public:
    explicit TFormSubCadastroPlanoSeguradora(QWidget *AParent = nullptr);

    TLabel *LabelPlano;
    TEdit *EditPlano;
    TLabel *LabelCodigoPlano;
    TEdit *EditCodigoPlano;
    TLabel *LabelCodigoPlanoCapitalizacao;
    TEdit *EditCodigoPlanoCapitalizacao;
    TLabel *LabelPercentualIof;
    TEdit *EditPercentualIof;
    TLabel *LabelApoliceAcidente;
    TEdit *EditApoliceAcidente;
    TLabel *LabelApoliceDecesso;
    TEdit *EditApoliceDecesso;
    TLabel *LabelListaTipoPlano;
    TEdit *EditListaTipoPlano;
    TLabel *LabelListaTipoSorteio;
    TEdit *EditListaTipoSorteio;

protected:
    void fillListControl() override;
};
