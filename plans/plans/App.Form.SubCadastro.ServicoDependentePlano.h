#pragma once

#include "App.Form.SubCadastro.Base.ServicoPlano.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ServicoDependentePlano.h"
#include "App.Adapter.Frame.ServicoDependentePlano.h"

class TCheckBox;
class TEdit;
class TLabel;

// "Serviços Dependentes": the extra services of the dependent row open; "Valor do Serviço" shows
// the service's price × the index and typing it sets the index.
class TFormSubCadastroServicoDependentePlano final
    : public TFormOf<TFormBaseSubCadastroServicoPlano,
                     TServicoDependentePlanoPresenter,
                     TServicoDependentePlanoFrameAdapter>
{
public:
    explicit TFormSubCadastroServicoDependentePlano(QWidget *AParent = nullptr);

    TLabel *LabelListaCobrancaServico;
    TEdit *EditListaCobrancaServico;
    TLabel *LabelListaTipoCobranca;
    TEdit *EditListaTipoCobranca;
    TCheckBox *CheckBoxCalculaFalecido;

protected:
    void fillListControl() override;
};
