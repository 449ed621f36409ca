#include "App.Adapter.Frame.RecebimentoContrato.RenegociacaoParcela.h"

#include "App.Presenter.RecebimentoContrato.RenegociacaoParcela.h"

#include "DateEdit.h"

TRecebimentoRenegociacaoParcelaFrameAdapter::TRecebimentoRenegociacaoParcelaFrameAdapter(
    QWidget *AOwner, const QString &name)
    : TParcelaListaFrameAdapter(AOwner, name)
{
    addField(u"Vencimento", 184, 264);
    addField(u"ValorParcela", 380, 480);
    addField(u"NumeroDocumento", 600, 730);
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
