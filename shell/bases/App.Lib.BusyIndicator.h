#pragma once

class TAniIndicator;

// A window's busy indicator brought to the front, enabled and shown; or disabled, hidden and sent
// to the back.
void ShowBusyIndicatorOf(TAniIndicator *AIndicator, bool AShown);
// The indicator shows: one never shown stands disabled (a view's) or hidden.
bool IsBusyIndicatorOfShown(const TAniIndicator *AIndicator);
