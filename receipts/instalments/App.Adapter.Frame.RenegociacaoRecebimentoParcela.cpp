/*
 * Builds and fills the row of a renegotiation's new instalment. The constructor creates the remove
 * and edit buttons, each bound to its click handler, and then the value and due-date fields.
 * fillRow shows the record's id and formats VALOR and VENCIMENTO. Each click hands the row itself
 * to the callback the dialog set.
 */
#include "App.Adapter.Frame.RenegociacaoRecebimentoParcela.h"

#include "App.Lib.LinhaLocal.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

TRenegociacaoRecebimentoParcelaFrameAdapter::TRenegociacaoRecebimentoParcelaFrameAdapter(
    QWidget *AOwner, const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    SpeedButtonRemove = AddButton(QStringLiteral("SpeedButtonRemove"),
                                  QStringLiteral("trashtoolbutton"),
                                  [this] { SpeedButtonRemoveClick(); });
    SpeedButtonRemove->setToolTip(QStringLiteral("Remover"));
    SpeedButtonEdit = AddButton(QStringLiteral("SpeedButtonEdit"),
                                QStringLiteral("composetoolbutton"),
                                [this] { SpeedButtonEditClick(); });
    SpeedButtonEdit->setToolTip(QStringLiteral("Editar"));
    AddField(LabelTitleValor, LabelValor, { u"Valor", u"Valor", 184, 244, 20 });
    AddField(LabelTitleVencimento, LabelVencimento, { u"Vencimento", u"Vencimento", 360, 460, 20 });
    // Runs after both AddField calls, so the value and due-date labels already exist when it runs.
    SetupLabels();
}

void TRenegociacaoRecebimentoParcelaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    MostrarIdRegistro(*this, ADataSet);
    LabelValor->setText(FormatFloat(QStringLiteral("0.00"),
                                    ADataSet.FieldByName(QStringLiteral("VALOR"))->AsFloat()));
    LabelVencimento->setText(
        FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                       ADataSet.FieldByName(QStringLiteral("VENCIMENTO"))->AsDateTime()));
}

void TRenegociacaoRecebimentoParcelaFrameAdapter::SpeedButtonEditClick()
{
    // With no ProcEdit set, the click does nothing.
    if (ProcEdit)
        ProcEdit(this);
}

void TRenegociacaoRecebimentoParcelaFrameAdapter::SpeedButtonRemoveClick()
{
    // Without ProcRemove the question is never shown, so the user is not asked about a removal
    // that would do nothing.
    if (!ProcRemove)
        return;
    // Any answer other than mrNo goes on to the removal.
    if (TAppUtils::MessageSystem(QStringLiteral("QUESTION:Remover registro?")) == mrNo)
        return;
    ProcRemove(this);
}
