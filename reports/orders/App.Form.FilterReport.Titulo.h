#pragma once

#include "App.Base.Form.FilterReport.Of.h"
#include "App.Presenter.Report.Titulo.h"

class TCheckBox;
class TDateEdit;
class TEdit;
class TLabel;

// "IMPRESSÕES DO TÍTULO": titles due and settled, statements, financial cancellations, movements
// and expenses of a period. "Conta" starts with the logged-in user's account; a kind chosen while
// the first line shows empties it, any other gives the user's account back.
class TFormTituloFilterReport final : public TFilterReportOf<TTituloPresenterReport>
{
public:
    explicit TFormTituloFilterReport(QWidget *AParent = nullptr);

    TLabel *LabelListaTipoTitulo;
    TEdit *EditListaTipoTitulo;
    TLabel *LabelPessoa;
    TEdit *EditPessoa;
    TLabel *LabelConta;
    TEdit *EditConta;
    TLabel *LabelListaFormaBaixa;
    TEdit *EditListaFormaBaixa;
    TLabel *LabelMunicipio;
    TEdit *EditMunicipio;
    TLabel *LabelBairro;
    TEdit *EditBairro;
    TLabel *LabelDataInicial;
    TDateEdit *DateEditDataInicial;
    TLabel *LabelDataFinal;
    TDateEdit *DateEditDataFinal;
    TCheckBox *CheckBoxAgruparPorMunicipio;
    TCheckBox *CheckBoxAgruparPorBairro;
    TCheckBox *CheckBoxApenasCobrancas;
    TCheckBox *CheckBoxApenasCanceladas;
    TCheckBox *CheckBoxApenasBonificadas;
    TCheckBox *CheckBoxApenasEstornadas;
    TLabel *LabelCarteira;
    TEdit *EditCarteira;
    TLabel *LabelColaborador;
    TEdit *EditColaborador;
    TCheckBox *CheckBoxBaixadas;
    TCheckBox *CheckBoxEmAberto;
    TLabel *LabelUsuario;
    TEdit *EditUsuario;

protected:
    void CreateFilterControls() override;
    // Clears only the entries the kinds share, shows the three entries a kind may hide again and
    // applies the account rule; the "Apenas" boxes of line 6, portfolio, collector and user keep
    // their values.
    void ClearFiltersForKind(const TReportKind &AKind) override;
};
