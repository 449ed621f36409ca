#pragma once

#include "App.Base.View.Sub.HistoricoRecebimento.h"
#include "App.Interf.Form.HistoricoRecebimento.h"

#include <QString>

#include <cstdint>

class TCheckBox;
class TComboBox;
class THistoricoRecebimentoPresenter;

// "HISTÓRICO DE RECEBIMENTO": every instalment of one contract as the back end keeps it, a page
// of 100 at a time, with the text search, the status filter and the order by due date (newest
// first at start) applied to the page loaded without a new request, and five totals over the
// rows shown. Each row prints its receipt and its detail report. Opened by class name by the
// contract window and the receipt screen; changes nothing on the back end.
class TFormSubViewHistoricoRecebimento final : public TFormBaseSubViewHistoricoRecebimento,
                                               public IFormSubViewHistoricoRecebimento
{
public:
    explicit TFormSubViewHistoricoRecebimento(QWidget *AParent = nullptr);

    // Indexes of ComboBoxFiltroCobranca.
    enum TFiltroCobranca {
        fcTodas,
        fcAbertas,
        fcAtrasadas,
        fcBaixadas,
        fcBonificadas,
        fcCanceladas,
        fcRenegociadas
    };

    TComboBox *ComboBoxFiltroCobranca;
    TCheckBox *CheckBoxOrdenacaoDecrescente;
    TLabel *LabelTotalPago;
    TLabel *LabelTotalAReceber;
    TLabel *LabelTotalBonificado;
    TLabel *LabelTotalCancelamento;
    TLabel *LabelQuantidadeMensalidade;

    void SetIdContrato(std::int64_t AIdContrato) override;
    void SetNomeTitular(const QString &ANomeTitular) override;
    // The first page, read once the view shows; "WARNING:Informações não localizadas." when the
    // contract has none, or the failure of the read, told and the view closed.
    void Execute() override;

    THistoricoRecebimentoPresenter &Presenter() const;

    void ApplyThemeApp() override;

protected:
    void setIdPresenter() override;
    TProcBase &executeFiltrosPresenter() override;
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override;
    QString statusFilter() const override;
    QString ordem() const override;
    void totalizar() override;
    void fillTotais() override;

private:
    // The receipt of the row's instalment ("recibo-cobranca", not as a receipt just made).
    void imprimirRecibo(TFrameBaseAdapter *AFrame);
    void imprimirDetalhamento(TFrameBaseAdapter *AFrame);

    std::int64_t FIdContrato = 0;
};
