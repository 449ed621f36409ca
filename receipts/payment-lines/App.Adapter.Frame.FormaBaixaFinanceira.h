#pragma once

#include "App.Base.Adapter.h"

class TSpeedButton;

// A row of the payment lines of a settlement: the account, the method and the amount. The tag
// text holds the line's ID_REGISTRO; the id label shows it without its sign.
class TFormaBaixaFinanceiraFrameAdapter final : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    explicit TFormaBaixaFinanceiraFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelTitleConta;
    TLabel *LabelConta;
    TLabel *LabelFormaBaixaFinanceira;
    TLabel *LabelTitleValor;
    TLabel *LabelValor;
    TSpeedButton *SpeedButtonRemover;

    // The window's removal of the line, run with the row unless "QUESTION:Remover registro?" is
    // answered no.
    TProcFrame ProcRemover;

    void SpeedButtonRemoverClick();

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
