#pragma once

#include "App.Base.Form.SubCadastro.Periodo.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.PessoaIntegracaoApi.h"
#include "App.Adapter.Frame.PessoaIntegracaoApi.h"

class TEdit;
class TLabel;

// "INTEGRAÇÃO FINANCEIRA DO CLIENTE": the links of a person to the payment-API integrations
// inside the person window (and the contract window), saved with the parent's aggregate. The
// customer code comes from the back end and is only shown; a new link starts on the day the
// window was created.
class TFormSubCadastroPessoaIntegracaoApi final : public TFormOf<TFormBaseSubCadastroPeriodo,
                                                                 TPessoaIntegracaoApiPresenter,
                                                                 TPessoaIntegracaoApiFrameAdapter>
{
public:
    explicit TFormSubCadastroPessoaIntegracaoApi(QWidget *AParent = nullptr);

    TLabel *LabelIntegracaoApiFinanceira;
    TEdit *EditIntegracaoApiFinanceira;
    TLabel *LabelCodigoClienteIntegracaoApi;
    TEdit *EditCodigoClienteIntegracaoApi;

protected:
    void fillListControl() override;
    void fillTopText() override;
};
