#pragma once

#include "App.Base.Adapter.h"

class TSpeedButton;

// A row of the renegotiation's new instalments: value and due date, with edit and remove buttons
// whose work the dialog supplies.
class TRenegociacaoRecebimentoParcelaFrameAdapter final : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    explicit TRenegociacaoRecebimentoParcelaFrameAdapter(QWidget *AOwner = nullptr,
                                                         const QString &name = {});

    TLabel *LabelTitleValor;
    TLabel *LabelValor;
    TLabel *LabelTitleVencimento;
    TLabel *LabelVencimento;
    TSpeedButton *SpeedButtonRemove;
    TSpeedButton *SpeedButtonEdit;

    // Run with the row; the removal unless "QUESTION:Remover registro?" is answered no.
    TProcFrame ProcRemove;
    TProcFrame ProcEdit;

    void SpeedButtonEditClick();
    void SpeedButtonRemoveClick();

protected:
    // The value as "0.00", the due date as "dd/mm/yyyy".
    void fillRow(const TMemTable &ADataSet) override;
};
