#pragma once

#include "App.Base.Form.View.h"
#include "App.Interf.Form.BaixaFinanceira.h"

#include <memory>

class TDateEdit;
class TFormaBaixaFinanceiraPresenter;
class TFrameList;
class TLabel;
class TParcelaBaixaPresenter;
class TRectangle;
class TSpeedButton;
class TVertScrollBox;

// "Baixa Financeira": the instalments of titles marked in the title window and the payment lines
// that pay them, settled in one request. The instalments are read by their ids; the user adjusts
// each row, adds payment lines (each proposing what is still unpaid) and generates the
// settlement, after which the dialog closes. Withdrawing an instalment only takes it out of this
// settlement. Every permission is granted but Gerar Baixa, which needs the move permission.
class TFormSubViewBaixaFinanceira final : public TFormBaseView, public IFormSubViewBaixaFinanceira
{
public:
    explicit TFormSubViewBaixaFinanceira(QWidget *AParent = nullptr);
    ~TFormSubViewBaixaFinanceira() override;

    TLabel *LabelTitleParcelas;
    TLabel *LabelTitleTotalParcela;
    TLabel *LabelTotalParcela;
    TLabel *LabelTitleDataBaixa;
    TDateEdit *DateEditDataBaixa;
    TVertScrollBox *VertScrollBoxParcelasBaixa;
    TLabel *LabelTitleFormasBaixa;
    TLabel *LabelTitleTotalFormaBaixa;
    TLabel *LabelTotalFormaBaixa;
    TSpeedButton *SpeedButtonAddFormaBaixa;
    TVertScrollBox *VertScrollBoxFormasBaixa;
    TRectangle *RectangleBotaoGerarBaixa;
    TLabel *LabelBotaoGerarBaixa;

    TParcelaBaixaPresenter &ParcelaBaixaPresenter() const { return *FParcelaBaixaPresenter; }
    TFormaBaixaFinanceiraPresenter &FormaBaixaPresenter() const { return *FFormaBaixaPresenter; }

    void SetParcelasBaixa(const TListInt64 &AIdsParcelaTitulo, const QString &ATipoTitulo) override;
    // Reads the instalments and shows the payment lines; no instalment raises "WARNING:Não
    // existe(m) parcela(s) selecionada(s).".
    void PrepararBaixa() override;
    bool BaixaRealizada() const override { return FIsBaixado; }

    // Adds a payment line through its dialog, proposing what the lines do not pay yet.
    void SpeedButtonAddFormaBaixaClick();
    // Asks, then settles on a worker; success closes the dialog, a failure keeps both lists.
    void RectangleBotaoGerarBaixaClick();

    bool IgnorePermission() override { return true; }
    void ApplyThemeApp() override;

private:
    void redesenharParcelas();
    void redesenharFormas();
    void totalParcelas();
    void totalFormas();
    void DateEditDataBaixaChange();

    QString FTipoTitulo;
    bool FIsBaixado = false;
    TListInt64 FListaIdsParcelas;
    std::shared_ptr<TParcelaBaixaPresenter> FParcelaBaixaPresenter;
    std::unique_ptr<TFrameList> FParcelaBaixaFrameList;
    std::shared_ptr<TFormaBaixaFinanceiraPresenter> FFormaBaixaPresenter;
    std::unique_ptr<TFrameList> FFormaBaixaFinanceiraFrameList;
};
