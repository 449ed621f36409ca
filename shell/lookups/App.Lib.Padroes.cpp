/*
 * Turns ids into default texts and gives each non-empty default to the item control the presenter
 * finds by the widget's object name; empty defaults and widgets without a binding are passed over.
 */
#include "App.Lib.Padroes.h"

#include "App.Base.Presenter.h"
#include "App.Lib.ItemControl.h"

#include <QWidget>

QString IdPadrao(std::int64_t AId)
{
    return AId != 0 ? QString::number(AId) : QString();
}

void AplicarPadroes(const TBasePresenter &APresenter,
                    std::initializer_list<std::pair<QWidget *, QString>> APadroes)
{
    for (const auto &[control, padrao] : APadroes)
        if (!padrao.isEmpty())
            if (TItemControl *item = APresenter.FindItemControl(control->objectName()))
                item->SetValueSentAhead(padrao);
}
