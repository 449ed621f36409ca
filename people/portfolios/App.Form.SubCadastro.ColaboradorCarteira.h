#pragma once

#include "App.Base.Form.SubCadastro.ColaboradorPeriodo.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ColaboradorCarteira.h"
#include "App.Adapter.Frame.ColaboradorCarteira.h"

// "Colaborador": the collector history of the portfolio open in the portfolio window.
class TFormSubCadastroColaboradorCarteira final
    : public TFormOf<TFormBaseSubCadastroColaboradorPeriodo,
                     TColaboradorCarteiraPresenter,
                     TColaboradorCarteiraFrameAdapter>
{
public:
    explicit TFormSubCadastroColaboradorCarteira(QWidget *AParent = nullptr);
};
