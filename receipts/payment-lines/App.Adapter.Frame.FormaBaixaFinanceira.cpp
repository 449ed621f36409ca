/*
 * Builds one row frame of a settlement's payment lines, with a remove button, a headline tied to
 * FORMA_PAGAMENTO, and account and amount fields. fillRow hands the row's ID_REGISTRO to
 * MostrarIdRegistro. The remove button asks for confirmation and then passes the frame to
 * ProcRemover, which the owning window sets.
 */
#include "App.Adapter.Frame.FormaBaixaFinanceira.h"

#include "App.Lib.LinhaLocal.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

TFormaBaixaFinanceiraFrameAdapter::TFormaBaixaFinanceiraFrameAdapter(QWidget *AOwner,
                                                                     const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    // A click runs SpeedButtonRemoverClick on this frame.
    SpeedButtonRemover = AddButton(QStringLiteral("SpeedButtonRemover"),
                                   QStringLiteral("trashtoolbutton"),
                                   [this] { SpeedButtonRemoverClick(); });
    SpeedButtonRemover->setToolTip(QStringLiteral("Remover"));
    LabelFormaBaixaFinanceira = AddHeadline(u"LabelFormaBaixaFinanceira", u"FORMA_PAGAMENTO");
    // The amount under the account: the receipt screen lists the lines in a narrow column.
    AddField(LabelTitleConta, LabelConta, { u"Conta", u"Conta:", 184, 234, 34, u"CONTA" });
    AddField(LabelTitleValor, LabelValor, { u"Valor", u"Valor:", 184, 234, 52, u"VALOR" });
    // Keeps the width the owner gave and fixes the row height at 74.
    setSize(width(), 74);
    // Runs once every label above exists.
    SetupLabels();
}

void TFormaBaixaFinanceiraFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // The frame keeps and shows the id but not the account or amount, which the labels' bindings
    // fill.
    MostrarIdRegistro(*this, ADataSet);
}

void TFormaBaixaFinanceiraFrameAdapter::SpeedButtonRemoverClick()
{
    // With no ProcRemover set, a click does nothing and the question is never asked.
    if (!ProcRemover)
        return;
    // Only an explicit no cancels; any other answer goes on to remove the line.
    if (TAppUtils::MessageSystem(QStringLiteral("QUESTION:Remover registro?")) == mrNo)
        return;
    // The frame passes itself, so the window's handler knows which row to drop.
    ProcRemover(this);
}
