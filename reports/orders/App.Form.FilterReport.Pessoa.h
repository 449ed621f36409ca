#pragma once

#include "App.Base.Form.FilterReport.Of.h"
#include "App.Presenter.Report.Pessoa.h"

class TCheckBox;
class TEdit;
class TLabel;

// "LISTAGEM DE CLIENTES/FORNECEDORES": the client and supplier lists, the payment-API links and
// the birthday letter and list.
class TFormPessoaFilterReport final : public TFilterReportOf<TPessoaPresenterReport>
{
public:
    explicit TFormPessoaFilterReport(QWidget *AParent = nullptr);

    TLabel *LabelPessoa;
    TEdit *EditPessoa;
    TCheckBox *CheckBoxSemIntegracao;
    TLabel *LabelMunicipio;
    TEdit *EditMunicipio;
    TLabel *LabelBairro;
    TEdit *EditBairro;
    // One caption for both birthday edits.
    TLabel *LabelDataNascimentoInicial;
    TEdit *EditDataNascimentoInicial;
    TEdit *EditDataNascimentoFinal;

protected:
    void CreateFilterControls() override;
};
