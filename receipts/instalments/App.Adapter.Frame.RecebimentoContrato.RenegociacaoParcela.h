#pragma once

#include "App.Adapter.Frame.ParcelaLista.h"

namespace RecebimentoContrato {
class TRenegociacaoParcelaPresenter;
}

// A row of the instalments to be renegotiated, drawn as a cancellation row: the date of the move
// is shown disabled.
class TRecebimentoRenegociacaoParcelaFrameAdapter final : public TParcelaListaFrameAdapter
{
    Q_OBJECT

public:
    explicit TRecebimentoRenegociacaoParcelaFrameAdapter(QWidget *AOwner = nullptr,
                                                         const QString &name = {});

    // A row of the presenter's current record in AOwner, returned to the open instalments by
    // ARemover.
    static TRecebimentoRenegociacaoParcelaFrameAdapter *
    New(QWidget *AOwner,
        RecebimentoContrato::TRenegociacaoParcelaPresenter &APresenter,
        TProcFrame ARemover);
};
