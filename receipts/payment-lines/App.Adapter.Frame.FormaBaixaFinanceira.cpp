#include "App.Adapter.Frame.FormaBaixaFinanceira.h"

#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

#include <cstdlib>

TFormaBaixaFinanceiraFrameAdapter::TFormaBaixaFinanceiraFrameAdapter(QWidget *AOwner,
                                                                     const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    SpeedButtonRemover = AddButton(QStringLiteral("SpeedButtonRemover"),
                                   QStringLiteral("trashtoolbutton"),
                                   [this] { SpeedButtonRemoverClick(); });
    SpeedButtonRemover->setToolTip(QStringLiteral("Remover"));
    LabelFormaBaixaFinanceira = AddHeadline(u"LabelFormaBaixaFinanceira", u"FORMA_PAGAMENTO");
    AddField(LabelTitleConta, LabelConta, { u"Conta", u"Conta:", 184, 234, 36, u"CONTA" });
    AddField(LabelTitleValor, LabelValor, { u"Valor", u"Valor:", 560, 604, 36, u"VALOR" });
    SetupLabels();
}

void TFormaBaixaFinanceiraFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const std::int64_t idRegistro
        = ADataSet.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    SetIdRegistro(idRegistro);
    TagString = QString::number(idRegistro);
    LabelID->setText(FormatFloat(QStringLiteral("0000000000"), double(std::llabs(idRegistro))));
}

void TFormaBaixaFinanceiraFrameAdapter::SpeedButtonRemoverClick()
{
    if (!ProcRemover)
        return;
    if (TAppUtils::MessageSystem(QStringLiteral("QUESTION:Remover registro?")) == mrNo)
        return;
    ProcRemover(this);
}
