#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.FinanceiroOrdemServico.h"
#include "App.Adapter.Frame.FinanceiroOrdemServico.h"
#include "App.Lib.ChequeRecebimento.h"
#include "App.Lib.ItemControl.h"

#include <functional>

class TDateEdit;
class TEdit;
class TLabel;
class TSpeedButton;

// "FINANCEIRO": how a service order is paid, one line per amount with its due date, account and
// payment form; a cheque ("02") asks for the cheque's data. A new line proposes what the lines do
// not cover of the order's net service total; "Gerar Parcelas" plans equal instalments at once.
class TFormSubCadastroFinanceiroOrdemServico final
    : public TFormOf<TFormBaseSubCadastro,
                     TFinanceiroOrdemServicoPresenter,
                     TFinanceiroOrdemServicoFrameAdapter>,
      public TChequeRecebimentoControls
{
public:
    explicit TFormSubCadastroFinanceiroOrdemServico(QWidget *AParent = nullptr);

    TLabel *LabelValor;
    TEdit *EditValor;
    TLabel *LabelVencimento;
    TDateEdit *DateEditVencimento;
    TLabel *LabelContaEntrada;
    TEdit *EditContaEntrada;
    TLabel *LabelListaFormaPagamento;
    TEdit *EditListaFormaPagamento;
    TSpeedButton *SpeedButtonGerarParcelas;

    // The order's net service total (the services block's); none reads 0.
    std::function<double()> ValorTotalLiquido;

    // A new line proposes what the lines do not cover yet.
    void afterNovo() override;
    // The payment plan window over this form's lines; the list is shown again afterwards. The
    // button stands beside "+" in the title strip, shown and enabled as "+" is.
    void SpeedButtonGerarParcelasClick();

protected:
    void FormCreate() override;
    void fillListControl() override;

private:
    double valorTotalLiquido() const;
};
