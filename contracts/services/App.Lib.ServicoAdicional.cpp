/*
 * Two helpers shared by the additional-service windows and presenters. One copies the service
 * lookup's text and catalogue price into the row being saved; the other formats a row's amount.
 */
#include "App.Lib.ServicoAdicional.h"

#include "App.Base.Presenter.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Plano.Calculo.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "MemTable.h"

namespace ServicoAdicional {

void fillValorFromServico(const TBasePresenter &APresenter, TMemTable &ADataSet)
{
    const TItemControl *item = APresenter.FindItemControl(QStringLiteral("EditServico"));
    if (!item)
        return;
    // SERVICO is written only when the bound control is a TEdit, while VALOR is written whatever
    // the control is.
    if (const auto *edit = qobject_cast<const TEdit *>(item->Control()))
        ADataSet.FieldByName(QStringLiteral("SERVICO"))->SetAsString(edit->text());
    ADataSet.FieldByName(QStringLiteral("VALOR"))
        ->SetAsFloat(PlanoCalculo::OtherInfoNumber(item->OtherInfo, 1));
}

QString ValorServicoText(double AValor, double AIndice)
{
    // For example, AValor 200 and AIndice 0.75 give 150, shown with two decimals.
    return FormatFloat(QStringLiteral(",0.00"), PlanoCalculo::RoundCentsHalfEven(AValor * AIndice));
}

} // namespace ServicoAdicional
