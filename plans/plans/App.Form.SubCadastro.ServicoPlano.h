#pragma once

#include "App.Form.SubCadastro.Base.ServicoPlano.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ServicoPlano.h"
#include "App.Adapter.Frame.ServicoPlano.h"

class TEdit;
class TLabel;

// "Serviços Ofertados pelo Plano": the services included in the plan being edited; "Valor do
// Serviço" shows the service's price × the index and typing it sets the index.
class TFormSubCadastroServicoPlano final : public TFormOf<TFormBaseSubCadastroServicoPlano,
                                                          TServicoPlanoPresenter,
                                                          TServicoPlanoFrameAdapter>
{
public:
    explicit TFormSubCadastroServicoPlano(QWidget *AParent = nullptr);

protected:
    void fillListControl() override;
};
