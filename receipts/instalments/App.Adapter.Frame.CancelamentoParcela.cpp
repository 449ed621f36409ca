/*
 * Builds the cancellation row on the shared instalment-list row, with its three fields in another
 * order and the date edit disabled. A date changed on the row after fillRow is saved at once
 * through ProcSalvar.
 */
#include "App.Adapter.Frame.CancelamentoParcela.h"

#include "App.Lib.Exception.h"
#include "App.Presenter.CancelamentoParcela.h"

#include "DateEdit.h"

TCancelamentoParcelaFrameAdapter::TCancelamentoParcelaFrameAdapter(QWidget *AOwner,
                                                                   const QString &name)
    : TParcelaListaFrameAdapter(AOwner, name)
{
    // The call order sets the lines: NumeroDocumento at y 5, Vencimento at 23 and ValorParcela at
    // 41.
    addField(u"NumeroDocumento");
    addField(u"Vencimento");
    addField(u"ValorParcela");
    DateEditData->setEnabled(false);
    SetupLabels();
}

TCancelamentoParcelaFrameAdapter *TCancelamentoParcelaFrameAdapter::New(
    QWidget *AOwner, TCancelamentoParcelaPresenter &APresenter, TProcFrame ARemover)
{
    return NewRow<TCancelamentoParcelaFrameAdapter>(AOwner, APresenter, std::move(ARemover));
}

void TCancelamentoParcelaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    TParcelaListaFrameAdapter::fillRow(ADataSet);
    // Wired after the row shows its date, so drawing the row writes nothing.
    DateEditData->OnChange = [this](QObject *) { DateEditDataChange(); };
}

void TCancelamentoParcelaFrameAdapter::DateEditDataChange()
{
    // Unlike the waiver row, no success message follows this save.
    if (ProcSalvar)
        TDravikHandleException::Guard([this] { ProcSalvar(this); });
}
