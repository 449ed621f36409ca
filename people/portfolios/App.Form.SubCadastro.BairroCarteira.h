#pragma once

#include "App.Base.Form.SubCadastro.Periodo.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.BairroCarteira.h"
#include "App.Adapter.Frame.BairroCarteira.h"

class TEdit;
class TLabel;

// "Bairros": the neighbourhood history of the portfolio open in the portfolio window.
class TFormSubCadastroBairroCarteira final : public TFormOf<TFormBaseSubCadastroPeriodo,
                                                            TBairroCarteiraPresenter,
                                                            TBairroCarteiraFrameAdapter>
{
public:
    explicit TFormSubCadastroBairroCarteira(QWidget *AParent = nullptr);

    TLabel *LabelBairro;
    TEdit *EditBairro;
    TLabel *LabelMunicipio;
    TEdit *EditMunicipio;
    TLabel *LabelUf;
    TEdit *EditUf;

protected:
    void fillListControl() override;
};
