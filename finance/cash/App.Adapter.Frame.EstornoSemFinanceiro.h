#pragma once

#include "App.Base.Adapter.Frame.Movimentacao.h"

// A row of the list of bonified or cancelled instalments: the movement's fields and whether the
// instalment was cancelled or bonified. The value is never negated. The reversal button hands the
// row to ProcEstornar.
class TEstornoSemFinanceiroFrameAdapter final : public TFrameBaseMovimentacaoAdapter
{
    Q_OBJECT

public:
    explicit TEstornoSemFinanceiroFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelTitleIsCancelada;
    TLabel *LabelIsCancelada;

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
