#pragma once

#include "App.Form.SubCadastro.Base.Titulo.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.EmpresaTitulo.h"
#include "App.Adapter.Frame.EmpresaTitulo.h"

// "Empresa de Título": the shares per company of the title being edited. A new row proposes the
// company the user is working in.
class TFormSubCadastroEmpresaTitulo final : public TFormOf<TFormBaseSubCadastroTitulo,
                                                           TEmpresaTituloPresenter,
                                                           TEmpresaTituloFrameAdapter>
{
public:
    explicit TFormSubCadastroEmpresaTitulo(QWidget *AParent = nullptr);

    TLabel *LabelEmpresa;
    TEdit *EditEmpresa;

protected:
    double findValorInDataSet() override;
    void fillListControl() override;
    void afterClearForm() override;
};
