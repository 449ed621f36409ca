#pragma once

#include "App.Adapter.Frame.ParcelaLista.h"

class TBonificacaoFinanceiraPresenter;

// A row of the instalments to be waived: the bonus date may be changed and is kept by the save
// button.
class TBonificacaoFinanceiraFrameAdapter final : public TParcelaListaFrameAdapter
{
    Q_OBJECT

public:
    explicit TBonificacaoFinanceiraFrameAdapter(QWidget *AOwner = nullptr,
                                                const QString &name = {});

    TSpeedButton *SpeedButtonSalvar;

    // A row of the presenter's current record in AOwner, returned to the open instalments by
    // ARemover.
    static TBonificacaoFinanceiraFrameAdapter *
    New(QWidget *AOwner, TBonificacaoFinanceiraPresenter &APresenter, TProcFrame ARemover);

    // Keeps the date and shows "SUCCESSOperação realizada com sucesso.".
    void SpeedButtonSalvarClick();
};
