/*
 * Builds the renegotiation row. The constructor adds the three fields, each on the line below the
 * one before, disables the date edit and then sets up the labels. New leaves construction and
 * wiring to the shared NewRow.
 */
#include "App.Adapter.Frame.RecebimentoContrato.RenegociacaoParcela.h"

#include "App.Presenter.RecebimentoContrato.RenegociacaoParcela.h"

#include "DateEdit.h"

TRecebimentoRenegociacaoParcelaFrameAdapter::TRecebimentoRenegociacaoParcelaFrameAdapter(
    QWidget *AOwner, const QString &name)
    : TParcelaListaFrameAdapter(AOwner, name)
{
    addField(u"Vencimento");
    addField(u"ValorParcela");
    addField(u"NumeroDocumento");
    // The row's date is shown only and cannot be typed here.
    DateEditData->setEnabled(false);
    SetupLabels();
}

TRecebimentoRenegociacaoParcelaFrameAdapter *TRecebimentoRenegociacaoParcelaFrameAdapter::New(
    QWidget *AOwner,
    RecebimentoContrato::TRenegociacaoParcelaPresenter &APresenter,
    TProcFrame ARemover)
{
    return NewRow<TRecebimentoRenegociacaoParcelaFrameAdapter>(
        AOwner, APresenter, std::move(ARemover));
}
