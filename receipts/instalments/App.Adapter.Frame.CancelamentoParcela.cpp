#include "App.Adapter.Frame.CancelamentoParcela.h"

#include "App.Presenter.CancelamentoParcela.h"

#include "DateEdit.h"

TCancelamentoParcelaFrameAdapter::TCancelamentoParcelaFrameAdapter(QWidget *AOwner,
                                                                   const QString &name)
    : TParcelaListaFrameAdapter(AOwner, name)
{
    addField(u"NumeroDocumento", 16, 146);
    addField(u"Vencimento", 300, 384);
    addField(u"ValorParcela", 500, 600);
    DateEditData->setPosition(16, 34);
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
    if (ProcSalvar)
        ProcSalvar(this);
}
