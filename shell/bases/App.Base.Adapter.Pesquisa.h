#pragma once

#include "App.Base.Adapter.h"

class TLabel;
class TSpeedButton;

// The row of a search window: the row's text and a select button. A text too long for one line
// wraps and the row grows to show it whole.
class TFrameBaseAdapterPesquisa : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    explicit TFrameBaseAdapterPesquisa(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelDescricao;
    TSpeedButton *SpeedButtonSelect;

    TProcFrame ProcSelect;

    void SpeedButtonSelectClick();
};
