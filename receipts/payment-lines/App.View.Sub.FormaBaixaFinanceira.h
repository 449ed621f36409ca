#pragma once

#include "App.Base.Form.View.h"

#include "DateTime.h"

#include <cstdint>
#include <memory>

class TDateEdit;
class TEdit;
class TFormaBaixaFinanceiraPresenter;
class TLabel;
class TRectangle;

// "Forma de Baixa Financeira": one payment line of a settlement, added to the payment-line
// presenter the host gives it. The account is proposed from the user's default account, or from
// the method chosen; the method's code shows the panel of the cheque the company issues ("02" on
// a payable title) or receives ("02" on a receivable one), of the card ("03", "04") or of PIX
// ("05"). The host sets TipoTitulo, then Presenter, then Valor, and either shows the dialog or
// calls addFormaBaixaAutomaticamente. Every permission is granted, so the date stays editable.
class TFormSubViewFormaBaixaFinanceira final : public TFormBaseView
{
public:
    explicit TFormSubViewFormaBaixaFinanceira(QWidget *AParent = nullptr);
    ~TFormSubViewFormaBaixaFinanceira() override;

    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelListaFormaPagamento;
    TEdit *EditListaFormaPagamento;
    TLabel *LabelConta;
    TEdit *EditConta;
    TLabel *LabelValor;
    TEdit *EditValor;

    TRectangle *RectangleChequePagamento;
    TLabel *LabelNumeroChequePagamento;
    TEdit *EditNumeroChequePagamento;
    TLabel *LabelVencimentoChequePagamento;
    TDateEdit *DateEditVencimentoChequePagamento;
    TLabel *LabelNominal;
    TEdit *EditNominal;

    TRectangle *RectangleChequeRecebimento;
    TLabel *LabelBanco;
    TEdit *EditBanco;
    TLabel *LabelAgencia;
    TEdit *EditAgencia;
    TLabel *LabelContaChequeRecebimento;
    TEdit *EditContaChequeRecebimento;
    TLabel *LabelNumeroChequeRecebimento;
    TEdit *EditNumeroChequeRecebimento;
    TLabel *LabelDataChequeRecebimento;
    TDateEdit *DateEditDataChequeRecebimento;
    TLabel *LabelNomeChequeRecebimento;
    TEdit *EditNomeChequeRecebimento;
    TLabel *LabelVencimentoChequeRecebimento;
    TDateEdit *DateEditVencimentoChequeRecebimento;

    TRectangle *RectangleCartao;
    TLabel *LabelNumeroCartao;
    TEdit *EditNumeroCartao;
    TLabel *LabelNomeImpresso;
    TEdit *EditNomeImpresso;
    TLabel *LabelCpfCnpj;
    TEdit *EditCpfCnpj;
    TLabel *LabelVencimentoCartao;
    TEdit *EditVencimentoCartao;
    TLabel *LabelCvv;
    TEdit *EditCvv;

    TRectangle *RectanglePix;

    TRectangle *RectangleButtonGravar;
    TLabel *LabelGravar;

    // "R" receivable or "D" payable.
    void SetTipoTitulo(const QString &AValue) { FTipoTitulo = AValue; }
    // Binds the dialog to the payment lines it adds to (not owned): its controls become the
    // presenter's, cleared to their defaults (today, method "01"), the account is proposed and
    // every panel hidden.
    void SetPresenter(TFormaBaixaFinanceiraPresenter *AValue);
    // The date proposed in place of today; an empty date leaves today.
    void SetData(TDateTime AValue);
    // The amount proposed.
    void SetValor(double AValue);
    // Set before Presenter: the method, the account and its name are proposed as the session
    // keeps them (TPropostaFormaBaixa), read once for it and not again by each binding.
    void SetPropostaDaSessao(bool AValue) { FPropostaDaSessao = AValue; }

    // Adds the line without showing the dialog when an account is filled; otherwise nothing.
    void addFormaBaixaAutomaticamente();
    // Checks, then adds the line and closes; a failure leaves the dialog open with its input.
    void RectangleButtonGravarClick();

    bool IgnorePermission() override { return true; }
    void ApplyThemeApp() override;
    void SetFocusedPrincipalComponent() override;

protected:
    void FormCreate() override;

private:
    void fillListControl();
    // Proposes the account of the user's default line, or of the chosen method
    // (FPesquisarPorFormaBaixa); a proposal that cannot be read changes nothing.
    void pesquisarConta();
    struct TPropostaAdiantada;
    void formaPagamentoEscolhida(const QString &ACodigo, bool AEscolhida);
    void ocultarPaineis();
    void verificar();
    void gravar();

    TFormaBaixaFinanceiraPresenter *FPresenter = nullptr;
    QString FTipoTitulo;
    bool FIsBaixaAutomatica = false;
    bool FPesquisarPorFormaBaixa = false;
    bool FPropostaDaSessao = false;
    // The binding takes the session's kept reads (SetPresenter).
    bool FEscopoDaSessao = false;
    // The binding is clearing the controls.
    bool FLimpando = false;
    // While a presenter is bound: the user's own proposal, sent beside the method's default.
    std::unique_ptr<TPropostaAdiantada> FPropostaAdiantada;
};
