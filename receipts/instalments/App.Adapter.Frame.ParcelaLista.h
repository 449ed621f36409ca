#pragma once

#include "App.Base.Adapter.h"

#include <cstdint>

class TDateEdit;
class TMemTable;
class TParcelaListaPresenter;
class TSpeedButton;

// The common row of the bonus and cancellation lists: the instalment's due date, value and
// document, the date of the bonus or cancellation (today until the row has one), and a remove
// button that gives the instalment back to the open instalments. The tag text holds the
// instalment's id.
class TParcelaListaFrameAdapter : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    TLabel *LabelTitleVencimento = nullptr;
    TLabel *LabelVencimento = nullptr;
    TLabel *LabelTitleValorParcela = nullptr;
    TLabel *LabelValorParcela = nullptr;
    TLabel *LabelTitleNumeroDocumento = nullptr;
    TLabel *LabelNumeroDocumento = nullptr;
    TDateEdit *DateEditData;
    TSpeedButton *SpeedButtonRemove;

    // The window's return of the instalment, run with the row unless "QUESTION:Remover
    // registro?" is answered no.
    TProcFrame ProcRemover;
    // Keeps the row's date.
    TProcFrame ProcSalvar;

    // The payment-API charge that bills the instalment (0: none).
    std::int64_t IdParcelaCobrancaApi() const { return FIdParcelaCobrancaApi; }

    void SpeedButtonRemoveClick();

protected:
    TParcelaListaFrameAdapter(QWidget *AOwner, const QString &name);

    // A new row of the list's current record in AOwner: ProcSalvar writes the row's date into
    // the presenter's row of that instalment (a failure is shown), ProcRemover is ARemover.
    template<class TRow>
    static TRow *NewRow(QWidget *AOwner, TParcelaListaPresenter &APresenter, TProcFrame ARemover)
    {
        auto *row = TFrameBaseAdapter::New<TRow>(AOwner, dataSetOf(APresenter));
        row->wire(APresenter, std::move(ARemover));
        return row;
    }
    // Creates the field "Vencimento", "ValorParcela" or "NumeroDocumento" on the line under the
    // fields added before it: the receipt screen shows these rows in its narrow side column.
    void addField(QStringView AName);
    void fillRow(const TMemTable &ADataSet) override;

private:
    static const TMemTable &dataSetOf(TParcelaListaPresenter &APresenter);
    // Moves the fields and the date right of the filled id when a small screen's scaling has
    // brought them over it.
    void placeFieldsAfterId();
    void wire(TParcelaListaPresenter &APresenter, TProcFrame ARemover);

    std::int64_t FIdParcelaCobrancaApi = 0;
    int FLinhas = 0;
};
