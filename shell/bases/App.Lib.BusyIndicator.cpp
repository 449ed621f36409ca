/*
 * Shows or hides a window's busy indicator, raising it before it appears and lowering it once
 * hidden.
 */
#include "App.Lib.BusyIndicator.h"

#include "AniIndicator.h"

void ShowBusyIndicatorOf(TAniIndicator *AIndicator, bool AShown)
{
    if (AShown)
        AIndicator->raise();
    AIndicator->setEnabled(AShown);
    AIndicator->setVisible(AShown);
    if (!AShown)
        AIndicator->lower();
}

bool IsBusyIndicatorOfShown(const TAniIndicator *AIndicator)
{
    return !AIndicator->isHidden() && !AIndicator->testAttribute(Qt::WA_ForceDisabled);
}
