#pragma once

#include "App.Base.Form.FilterReport.h"

class TCheckBox;
class TEdit;
class TLabel;

// "LISTAGEM DE CLIENTES/FORNECEDORES": the client and supplier lists, the payment-API links and
// the birthday letter and list.
class TFormPessoaFilterReport final : public TFormBaseFilterReport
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
    std::unique_ptr<TBasePresenterReport> CreatePresenterReport() override;
    void CreateFilterControls() override;
};
