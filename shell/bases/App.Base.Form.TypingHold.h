#pragma once

class QWidget;

// A list load of a window disables AControls while it runs, and the edit the clerk was typing in
// there loses the focus. What he gives the window meanwhile is held (TWaitInputPolicy):
// HoldTypingWhileLoading as the controls are disabled, EndTypingHold once they are enabled again
// gives the edit its focus back and hands in what was held, in its order. Main thread.
void HoldTypingWhileLoading(QWidget &AControls);
void EndTypingHold(QWidget &AControls);
