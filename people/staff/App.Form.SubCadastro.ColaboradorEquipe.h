#pragma once

#include "App.Base.Form.SubCadastro.ColaboradorPeriodo.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.ColaboradorEquipe.h"
#include "App.Adapter.Frame.ColaboradorEquipe.h"

// "Colaboradores": the member history of the team open in the team window.
class TFormSubCadastroColaboradorEquipe final
    : public TFormOf<TFormBaseSubCadastroColaboradorPeriodo,
                     TColaboradorEquipePresenter,
                     TColaboradorEquipeFrameAdapter>
{
public:
    explicit TFormSubCadastroColaboradorEquipe(QWidget *AParent = nullptr);
};
