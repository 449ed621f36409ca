#pragma once

#include "App.Base.Adapter.h"

class TSpeedButton;

// A portfolio of the charge generator's list: its description and id, and the button that takes
// it out of the generation.
class TGeradorCobrancaFrameAdapter final : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    explicit TGeradorCobrancaFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelDescricao;
    TSpeedButton *SpeedButtonRemove;

    // Run with the row by the remove button; nothing happens while it is empty.
    TProcFrame ProcExcluir;
};
