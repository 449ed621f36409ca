/*
 * Declares the function and salary sub-form: five caption and editor pairs that the constructor
 * places and fillListControl binds to the presenter's controls manager, with TFormOf tying in the
 * presenter and the frame adapter.
 */
#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.FuncaoColaboradorEmpresa.h"
#include "App.Adapter.Frame.FuncaoColaboradorEmpresa.h"

class TDateEdit;
class TEdit;
class TLabel;

// "Funções/Salários": the function and salary history of the employment open in the staff
// window.
class TFormSubCadastroFuncaoColaboradorEmpresa final
    : public TFormOf<TFormBaseSubCadastro,
                     TFuncaoColaboradorEmpresaPresenter,
                     TFuncaoColaboradorEmpresaFrameAdapter>
{
public:
    explicit TFormSubCadastroFuncaoColaboradorEmpresa(QWidget *AParent = nullptr);

    TLabel *LabelFuncao;
    TEdit *EditFuncao;
    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelSalario;
    TEdit *EditSalario;
    TLabel *LabelListaSalario;
    TEdit *EditListaSalario;
    TLabel *LabelMotivo;
    TEdit *EditMotivo;

protected:
    // Binds all five editors as required, after the base binding.
    void fillListControl() override;
};
