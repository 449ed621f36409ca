#pragma once

#include "App.Base.Form.SubCadastro.Periodo.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.EquipeColaboradorEmpresa.h"
#include "App.Adapter.Frame.EquipeColaboradorEmpresa.h"

class TEdit;
class TLabel;

// "Equipes": the teams the employee belonged to during the employment open in the staff window.
class TFormSubCadastroEquipeColaboradorEmpresa final
    : public TFormOf<TFormBaseSubCadastroPeriodo,
                     TEquipeColaboradorEmpresaPresenter,
                     TEquipeColaboradorEmpresaFrameAdapter>
{
public:
    explicit TFormSubCadastroEquipeColaboradorEmpresa(QWidget *AParent = nullptr);

    TLabel *LabelEquipe;
    TEdit *EditEquipe;

protected:
    void fillListControl() override;
};
