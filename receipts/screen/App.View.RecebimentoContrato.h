#pragma once

#include "App.Base.Adapter.h"
#include "App.Base.Form.View.h"
#include "App.Interf.View.Contrato.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class TBaixaFinanceiraPresenter;
class TBonificacaoFinanceiraPresenter;
class TCancelamentoParcelaPresenter;
class TCheckBox;
class TEdit;
class TFormaBaixaFinanceiraPresenter;
class TFrameList;
class TLabel;
class TParcelaBaixaFrameAdapter;
class TParcelaBaixaPresenter;
class TRecebimentoContratoPresenter;
class TSimuladorCalculoPresenter;
class TSpeedButton;
class TTabControl;
class TTabItem;
class TVertScrollBox;
namespace RecebimentoContrato {
class TRenegociacaoParcelaPresenter;
}

// "RECEBIMENTOS DE CONTRATO": the open instalments of one contract, to adjust one by one and
// settle with payment lines, beside the lists of instalments to waive, cancel or renegotiate.
// Choosing a contract shows its warning ("AVISOS"), address, monthly values and waiting-period
// note, then reads its instalments, all selected, and proposes one payment line for their total.
// At most one of the fee fields ("Qtd. Meses", "Valor") carries a value; "Valor" and the amounts
// of every row are for users with the first extra permission only. Opened from the menu, or by
// the contract window on its contract (locked) and docked.
class TFormViewRecebimentoContrato final : public TFormBaseView, public IViewContrato
{
public:
    explicit TFormViewRecebimentoContrato(QWidget *AParent = nullptr);
    ~TFormViewRecebimentoContrato() override;

    TRectangle *RectangleContrato;
    TLabel *LabelContrato;
    TEdit *EditContrato;
    TCheckBox *CheckBoxSomenteAteMesVigente;
    TLabel *LabelEndereco;
    TLabel *LabelTitleQuantidadeDepedentens;
    TLabel *LabelQuantidadeDepedentens;
    TLabel *LabelTitleTotalPrevisaoMensal;
    TLabel *LabelTotalPrevisaoMensal;
    TLabel *LabelTitleTotalParcelaPlano;
    TLabel *LabelTotalParcelaPlano;
    TLabel *LabelTitleTotalAdicionalContrato;
    TLabel *LabelTotalAdicionalContrato;
    TLabel *LabelTitleTotalAdicionalDepdenente;
    TLabel *LabelTotalAdicionalDepdenente;
    TSpeedButton *SpeedButtonRetirar;
    TSpeedButton *SpeedButtonRemover;
    TSpeedButton *SpeedButtonMenuLateral;

    TRectangle *RectangleGerarTaxas;
    TLabel *LabelGerarTaxas;
    TLabel *LabelQuantidadeMeses;
    TEdit *EditQuantidadeMeses;
    TLabel *LabelValor;
    TEdit *EditValor;
    TSpeedButton *SpeedButtonGerarCobrancaSimplificada;

    TRectangle *RectangleTotalRecebimento;
    TLabel *LabelTitleTotalBonificacaoFinanceira;
    TLabel *LabelTotalBonificacaoFinanceira;
    TLabel *LabelTitleTotalCancelamentoParcela;
    TLabel *LabelTotalCancelamentoParcela;
    TLabel *LabelTitleQuantidadeTotal;
    TLabel *LabelQuantidadeTotal;
    TLabel *LabelTitleTotalBaixa;
    TLabel *LabelTotalBaixa;
    TLabel *LabelTitleTotalFormaBaixa;
    TLabel *LabelTotalFormaBaixa;
    TLabel *LabelTitleTotalRenegociacaoParcela;
    TLabel *LabelTotalRenegociacaoParcela;

    TRectangle *RectangleControls;
    TRectangle *RectangleGerarBaixa;
    TRectangle *RectangleCobrancaEletronica;
    TRectangle *RectangleRenegociacao;
    TRectangle *RectangleHistoricoRecebimento;
    TLabel *LabelInformacaoCarencia;

    TVertScrollBox *VertScrollBoxDados;
    TLabel *LabelFormaBaixa;
    TSpeedButton *SpeedButtonAddFormaBaixa;
    TVertScrollBox *VertScrollBoxFormaBaixa;
    TTabControl *TabControlListas;
    TTabItem *TabItemRenegociacao;
    TTabItem *TabItemBonificacao;
    TTabItem *TabItemCancelamento;
    TVertScrollBox *VertScrollBoxRenegociacao;
    TVertScrollBox *VertScrollBoxBonificacao;
    TVertScrollBox *VertScrollBoxCancelamento;

    // Locks the contract field and puts the contract (its id) into it, which loads it.
    void ExecuteAndDisableControl(std::int64_t AIdContrato) override;
    // Docked or hosted, the screen stays open after its actions.
    void SetIsViewModal(bool AValue) override { (void)AValue; }

    // Reads the instalments again under the switch.
    void CheckBoxSomenteAteMesVigenteChange();
    // The payment-line dialog, proposing what the lines do not pay yet.
    void SpeedButtonAddFormaBaixaClick();

    TRecebimentoContratoPresenter &Presenter() const { return *FPresenter; }
    TParcelaBaixaPresenter &ParcelaBaixaPresenter() const { return *FParcelaBaixaPresenter; }
    TFormaBaixaFinanceiraPresenter &FormaBaixaPresenter() const
    {
        return *FFormaBaixaFinanceiroPresenter;
    }
    TBonificacaoFinanceiraPresenter &BonificacaoPresenter() const
    {
        return *FBonificacaoFinanceiraPresenter;
    }
    TCancelamentoParcelaPresenter &CancelamentoPresenter() const
    {
        return *FCancelamentoParcelaPresenter;
    }
    RecebimentoContrato::TRenegociacaoParcelaPresenter &RenegociacaoPresenter() const
    {
        return *FRenegociacaoParcelaPresenter;
    }
    TBaixaFinanceiraPresenter &BaixaFinanceiraPresenter() const
    {
        return *FBaixaFinanceiraPresenter;
    }
    // The contract is linked to the payment API.
    bool ContemIntegracao() const { return FContemIntegracao; }
    // The instalment rows on the screen, in screen order.
    QList<TParcelaBaixaFrameAdapter *> ParcelaRows() const;

    // The four side lists drawn again from their tables, with their totals.
    void changeFormaBaixa();
    void changeBonificacaoFinanceira();
    void changeCancelamentoParcela();
    void changeRenegociacaoParcela();

    void ApplyThemeApp() override;
    void SetFocusedPrincipalComponent() override;

protected:
    void FormCreate() override;

private:
    void fillListControl();
    void contratoEscolhido(TBaseDto *ARecord, TTypeEventProc AEvent);
    void limparInfoContrato();
    void changeInfoContrato(std::int64_t AIdContrato);
    void clearRecebimento();
    void reloadRecebimento();
    void changeParcelasBaixa();
    void redesenharParcelas();
    void aposCarregarParcelas();
    void addFormaBaixa(bool AAutomatico);
    void selecionarParcela(TFrameBaseAdapter *AFrame);
    void regraTaxas(QObject *ASender);
    void setupLista(TFrameList &AList,
                    TVertScrollBox *AScroll,
                    std::shared_ptr<TBasePresenter> APresenter);
    void drawLista(TFrameList &AList);
    void updateTotaisParcela();
    void updateTotais();
    std::int64_t idContrato() const;

    std::unique_ptr<TRecebimentoContratoPresenter> FPresenter;
    std::shared_ptr<TSimuladorCalculoPresenter> FPresenterSimuladorCalculo;
    std::unique_ptr<TBaixaFinanceiraPresenter> FBaixaFinanceiraPresenter;
    std::shared_ptr<TParcelaBaixaPresenter> FParcelaBaixaPresenter;
    std::unique_ptr<TFrameList> FParcelaBaixaFrameList;
    std::shared_ptr<TFormaBaixaFinanceiraPresenter> FFormaBaixaFinanceiroPresenter;
    std::unique_ptr<TFrameList> FFormaBaixaFinanceiraFrameList;
    std::shared_ptr<TBonificacaoFinanceiraPresenter> FBonificacaoFinanceiraPresenter;
    std::unique_ptr<TFrameList> FBonificacaoFinanceiraFrameList;
    std::shared_ptr<TCancelamentoParcelaPresenter> FCancelamentoParcelaPresenter;
    std::unique_ptr<TFrameList> FCancelamentoParcelaFrameList;
    std::shared_ptr<RecebimentoContrato::TRenegociacaoParcelaPresenter>
        FRenegociacaoParcelaPresenter;
    std::unique_ptr<TFrameList> FRenegociacaoParcelaFrameList;
    bool FContemIntegracao = false;
    bool FRegraTaxas = false;
    // Grows with every contract chosen or cleared: a summary read for an earlier one is dropped.
    std::uint64_t FGeracaoContrato = 0;
};
