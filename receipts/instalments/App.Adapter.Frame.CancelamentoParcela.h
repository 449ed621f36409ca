#pragma once

#include "App.Adapter.Frame.ParcelaLista.h"

class TCancelamentoParcelaPresenter;

// A row of the instalments to be cancelled: the cancellation keeps the date of its move, so the
// date edit is shown disabled.
class TCancelamentoParcelaFrameAdapter final : public TParcelaListaFrameAdapter
{
    Q_OBJECT

public:
    explicit TCancelamentoParcelaFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    // A row of the presenter's current record in AOwner, returned to the open instalments by
    // ARemover.
    static TCancelamentoParcelaFrameAdapter *
    New(QWidget *AOwner, TCancelamentoParcelaPresenter &APresenter, TProcFrame ARemover);

    // A date set on the row by code is kept at once.
    void DateEditDataChange();

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
