/*
 * Builds the waiver row on the shared instalment-list row: the constructor adds a save button and
 * three fields. The button hands the row to ProcSalvar and does nothing while no ProcSalvar is
 * set.
 */
#include "App.Adapter.Frame.BonificacaoFinanceira.h"

#include "App.Lib.Exception.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.BonificacaoFinanceira.h"

#include "DateEdit.h"
#include "SpeedButton.h"

TBonificacaoFinanceiraFrameAdapter::TBonificacaoFinanceiraFrameAdapter(QWidget *AOwner,
                                                                       const QString &name)
    : TParcelaListaFrameAdapter(AOwner, name)
{
    SpeedButtonSalvar = AddButton(QStringLiteral("SpeedButtonSalvar"),
                                  QStringLiteral("donetoolbutton"),
                                  [this] { SpeedButtonSalvarClick(); });
    SpeedButtonSalvar->setToolTip(QStringLiteral("Salvar data"));
    // Each addField takes the next line, 18 pixels apart: Vencimento at y 5, ValorParcela at 23
    // and NumeroDocumento at 41, with the date edit below them.
    addField(u"Vencimento");
    addField(u"ValorParcela");
    addField(u"NumeroDocumento");
    SetupLabels();
}

TBonificacaoFinanceiraFrameAdapter *TBonificacaoFinanceiraFrameAdapter::New(
    QWidget *AOwner, TBonificacaoFinanceiraPresenter &APresenter, TProcFrame ARemover)
{
    return NewRow<TBonificacaoFinanceiraFrameAdapter>(AOwner, APresenter, std::move(ARemover));
}

void TBonificacaoFinanceiraFrameAdapter::SpeedButtonSalvarClick()
{
    if (!ProcSalvar)
        return;
    // Success only for a date stored: one typed in part is refused and told instead.
    TDravikHandleException::Guard([this] {
        ProcSalvar(this);
        TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
    });
}
