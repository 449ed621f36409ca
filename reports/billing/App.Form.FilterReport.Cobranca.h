#pragma once

#include "App.Base.Form.FilterReport.Of.h"
#include "App.Presenter.Report.Cobranca.h"

class QButtonGroup;
class TCheckBox;
class TDateEdit;
class TEdit;
class TLabel;
class TLayout;
class TRadioButton;

// "IMPRESSÕES DA COBRANÇA": the billing documents (collectors' lists, booklets, receipts, lists of
// generated and missing charges, routes, receipt and schedule histories). Portfolio and collector
// exclude each other; the status "BAIXADAS" asks for the competence instead of the days; the
// charge-state radios enable the date pairs they filter on.
class TFormCobrancaFilterReport final : public TFilterReportOf<TCobrancaPresenterReport>
{
public:
    explicit TFormCobrancaFilterReport(QWidget *AParent = nullptr);

    TLabel *LabelPessoa;
    TEdit *EditPessoa;
    TLabel *LabelCarteira;
    TEdit *EditCarteira;
    TLabel *LabelColaborador;
    TEdit *EditColaborador;
    TLabel *LabelVendedor;
    TEdit *EditVendedor;
    TLayout *LayoutDiaInicial;
    TLabel *LabelDiaInicial;
    TEdit *EditDiaInicial;
    TLayout *LayoutDiaFinal;
    TLabel *LabelDiaFinal;
    TEdit *EditDiaFinal;
    TLayout *LayoutCompetencia;
    TLabel *LabelCompetencia;
    TEdit *EditCompetencia;
    TLayout *LayoutStatusCobranca;
    TLabel *LabelListaStatusCobranca;
    TEdit *EditListaStatusCobranca;
    TCheckBox *CheckBoxSomenteCobrancasBonificadas;
    TCheckBox *CheckBoxSomenteCobrancasCanceladas;
    TCheckBox *CheckBoxSomenteCobrancasRenegociadas;
    TLabel *LabelMunicipio;
    TEdit *EditMunicipio;
    TLabel *LabelBairro;
    TEdit *EditBairro;
    TLabel *LabelEmpresa;
    TEdit *EditEmpresa;
    TLabel *LabelQuantidadeCobrancasAbertas;
    TEdit *EditQuantidadeCobrancasAbertasInicial;
    TEdit *EditQuantidadeCobrancasAbertasFinal;
    TRadioButton *RadioButtonSomenteCobrancasPagas;
    TLabel *LabelPeriodoRecebimentoInicial;
    TDateEdit *DateEditPeriodoRecebimentoInicial;
    TLabel *LabelPeriodoRecebimentoFinal;
    TDateEdit *DateEditPeriodoRecebimentoFinal;
    TRadioButton *RadioButtonSomenteCobrancasAbertas;
    TLabel *LabelPeriodoInicial;
    TDateEdit *DateEditPeriodoInicial;
    TLabel *LabelPeriodoFinal;
    TDateEdit *DateEditPeriodoFinal;
    TRadioButton *RadioButtonTodasCobrancas;
    TCheckBox *CheckBoxIncluirSituacaoFinanceira;
    TCheckBox *CheckBoxVerificarApiFinanceiraGerada;

protected:
    void CreateFilterControls() override;
    void RegisterLayoutLines() override;
    // The radio button "Somente Cobranças Abertas" stays as the previous kind left it where a
    // kind does not set it.
    bool KeepsVisibilityAcrossKinds(const QWidget *AWidget) const override;

private:
    void carteiraPesquisa(bool AFound);
    void colaboradorPesquisa(bool AFound);
    void statusPesquisa(bool AFound);
    void statusCheck();
    void clearEntry(QWidget *AControl);

    QButtonGroup *m_groupCobrancas;
};
