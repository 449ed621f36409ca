#pragma once

#include "App.Base.Form.FilterReport.Of.h"
#include "App.Presenter.Report.Contrato.h"

class QButtonGroup;
class QGroupBox;
class TCheckBox;
class TDateEdit;
class TEdit;
class TLabel;
class TRadioButton;

// "IMPRESSÕES DO CONTRATO": contract lists (simple, incomplete registrations, sales, waiting
// periods, contacts, insured members, the insurer's view, add-ons), the registration sheet, the
// card issue list and the four terms. The contract window and the members' windows print one
// contract's terms by resource through it.
class TFormContratoFilterReport final : public TFilterReportOf<TContratoPresenterReport>
{
public:
    explicit TFormContratoFilterReport(QWidget *AParent = nullptr);

    TLabel *LabelPlano;
    TEdit *EditPlano;
    TCheckBox *CheckBoxApenasContratosAtivos;
    TCheckBox *CheckBoxApenasPagamentoDia;
    TLabel *LabelDataContratoInicial;
    TDateEdit *DateEditDataContratoInicial;
    TLabel *LabelDataContratoFinal;
    TDateEdit *DateEditDataContratoFinal;
    TLabel *LabelDataFiliacaoInicial;
    TDateEdit *DateEditDataFiliacaoInicial;
    TLabel *LabelDataFiliacaoFinal;
    TDateEdit *DateEditDataFiliacaoFinal;
    TLabel *LabelMunicipio;
    TEdit *EditMunicipio;
    TLabel *LabelBairro;
    TEdit *EditBairro;
    TCheckBox *CheckBoxApenasAtivos;
    TLabel *LabelDiaVencimentoInicial;
    TEdit *EditDiaVencimentoInicial;
    TLabel *LabelDiaVencimentoFinal;
    TEdit *EditDiaVencimentoFinal;
    TCheckBox *CheckBoxMostrarFinanceiro;
    TCheckBox *CheckBoxApenasTitularesFalecidos;
    TLabel *LabelCarteira;
    TEdit *EditCarteira;
    TLabel *LabelListaFormaRecebimento;
    TEdit *EditListaFormaRecebimento;
    TCheckBox *CheckBoxContratosComServicosAdicionais;
    TCheckBox *CheckBoxApenasTitularContrato;
    TCheckBox *CheckBoxIgnorarIdadeMenor1Ano;
    TCheckBox *CheckBoxApenasObservacaoAviso;
    TLabel *LabelListaBaixaContrato;
    TEdit *EditListaBaixaContrato;
    TLabel *LabelMotivo;
    TEdit *EditMotivo;
    QGroupBox *GroupBoxPeriodoDataContrato;
    TLabel *LabelPeriodoDataContratoInicial;
    TDateEdit *DateEditPeriodoDataContratoInicial;
    TLabel *LabelPeriodoDataContratoFinal;
    TDateEdit *DateEditPeriodoDataContratoFinal;
    QGroupBox *GroupBoxPeriodoBaixaContrato;
    TLabel *LabelPeriodoBaixaContratoInicial;
    TDateEdit *DateEditPeriodoBaixaContratoInicial;
    TLabel *LabelPeriodoBaixaContratoFinal;
    TDateEdit *DateEditPeriodoBaixaContratoFinal;
    TLabel *LabelSeguradora;
    TEdit *EditSeguradora;
    TCheckBox *CheckBoxNaoSegurados;
    QGroupBox *GroupBoxPeriodoIdade;
    TLabel *LabelIdadeCompletaAteData;
    TDateEdit *DateEditIdadeCompletaAteData;
    TLabel *LabelIdadeInicial;
    TEdit *EditIdadeInicial;
    TLabel *LabelIdadeFinal;
    TEdit *EditIdadeFinal;
    TLabel *LabelSexo;
    TEdit *EditSexo;
    TLabel *LabelContrato;
    TEdit *EditContrato;
    TLabel *LabelEmpresa;
    TEdit *EditEmpresa;
    TCheckBox *CheckBoxIncluirFalecidosNaPesquisa;
    TCheckBox *CheckBoxIncluirTextoCarencia;
    TLabel *LabelVendedor;
    TEdit *EditVendedor;
    TLabel *LabelListaTipoServico;
    TEdit *EditListaTipoServico;
    TLabel *LabelDataInicialServico;
    TDateEdit *DateEditDataInicialServico;
    TLabel *LabelDataFinalServico;
    TDateEdit *DateEditDataFinalServico;
    TLabel *LabelServico;
    TEdit *EditServico;
    TRadioButton *RadioButtonContratosSemPagamentos;
    TRadioButton *RadioButtonContratosComApenasUmPagamento;
    TLabel *LabelListaCarencia;
    TEdit *EditListaCarencia;
    TLabel *LabelPessoaEmpresaTransferencia;
    TEdit *EditPessoaEmpresaTransferencia;
    TLabel *LabelDataInicialTransferencia;
    TDateEdit *DateEditDataInicialTransferencia;
    TLabel *LabelDataFinalTransferencia;
    TDateEdit *DateEditDataFinalTransferencia;
    TCheckBox *CheckBoxAgruparPorPlano;
    TCheckBox *CheckBoxOrdenarPorNumeroContrato;
    TLabel *LabelCobrador;
    TEdit *EditCobrador;
    TLabel *LabelPeriodoPagamentoInicial;
    TDateEdit *DateEditPeriodoPagamentoInicial;
    TLabel *LabelPeriodoPagamentoFinal;
    TDateEdit *DateEditPeriodoPagamentoFinal;
    TLabel *LabelOrdemParcelaPaga;
    TEdit *EditOrdemParcelaPaga;
    TLabel *LabelPeriodoInicial;
    TDateEdit *DateEditPeriodoInicial;
    TLabel *LabelPeriodoFinal;
    TDateEdit *DateEditPeriodoFinal;

protected:
    void CreateFilterControls() override;
    void RegisterLayoutLines() override;
    // A check box, "Forma de Recebimento" with its caption and the group "Período de Baixa do
    // Contrato" stay as the previous kind left them where a kind does not set them.
    bool KeepsVisibilityAcrossKinds(const QWidget *AWidget) const override;
    // Every entry but the payments-in-time check box, the service type and dates and the waiting
    // period type back to its default, "Vendedor" to the user's staff member.
    void ClearFiltersForKind(const TReportKind &AKind) override;
};
