#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.EquipeColaboradorEmpresa.h"
#include "App.Adapter.Frame.EquipeColaboradorEmpresa.h"

class TDateEdit;
class TEdit;
class TLabel;

// "Equipes": the teams the employee belonged to during the employment open in the staff window.
class TFormSubCadastroEquipeColaboradorEmpresa final
    : public TFormOf<TFormBaseSubCadastro,
                     TEquipeColaboradorEmpresaPresenter,
                     TEquipeColaboradorEmpresaFrameAdapter>
{
public:
    explicit TFormSubCadastroEquipeColaboradorEmpresa(QWidget *AParent = nullptr);

    TLabel *LabelEquipe;
    TEdit *EditEquipe;
    TLabel *LabelDataInicial;
    TDateEdit *DateEditDataInicial;
    TLabel *LabelDataFinal;
    TDateEdit *DateEditDataFinal;
    TLabel *LabelMotivo;
    TEdit *EditMotivo;

protected:
    void fillListControl() override;
};
