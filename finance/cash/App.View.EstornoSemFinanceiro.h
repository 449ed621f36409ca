#pragma once

#include "App.Base.View.EstornoMovimentacao.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.EstornoSemFinanceiro.h"
#include "App.Adapter.Frame.EstornoSemFinanceiro.h"

class TDateEdit;
class TEdit;
class TLabel;

// "ESTORNAR PARCELAS BONIFICADAS/CANCELADAS": the movements of bonified or cancelled
// instalments of a period (the current month by default), page by page. A row reverses its
// bonus or cancellation with the reversal dialog, without the payment-line question.
class TFormViewEstornoSemFinanceiro final : public TFormOf<TFormBaseViewEstornoMovimentacao,
                                                           TEstornoSemFinanceiroPresenter,
                                                           TEstornoSemFinanceiroFrameAdapter>
{
public:
    explicit TFormViewEstornoSemFinanceiro(QWidget *AParent = nullptr);
    ~TFormViewEstornoSemFinanceiro() override;

    // The reversal of a row: the permission, then the reversal.
    void ProcEstornar(TFrameBaseAdapter *AFrame);

protected:
    void fillListFilterControl() override;
    void connectRow(TEstornoSemFinanceiroFrameAdapter &ARow, TMemTable &ADataSet) override;
};
