#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.BairroCarteira.h"
#include "App.Adapter.Frame.BairroCarteira.h"

class TDateEdit;
class TEdit;
class TLabel;

// "Bairros": the neighbourhood history of the portfolio open in the portfolio window.
class TFormSubCadastroBairroCarteira final
    : public TFormOf<TFormBaseSubCadastro, TBairroCarteiraPresenter, TBairroCarteiraFrameAdapter>
{
public:
    explicit TFormSubCadastroBairroCarteira(QWidget *AParent = nullptr);

    TLabel *LabelBairro;
    TEdit *EditBairro;
    TLabel *LabelMunicipio;
    TEdit *EditMunicipio;
    TLabel *LabelUf;
    TEdit *EditUf;
    TLabel *LabelDataInicial;
    TDateEdit *DateEditDataInicial;
    TLabel *LabelDataFinal;
    TDateEdit *DateEditDataFinal;
    TLabel *LabelMotivo;
    TEdit *EditMotivo;

protected:
    void fillListControl() override;
};
