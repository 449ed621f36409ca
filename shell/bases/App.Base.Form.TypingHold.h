#pragma once

class QWidget;

// A list load of a window disables AControls while it runs, and the edit the clerk was typing in
// there loses the focus. What he types meanwhile is kept for that edit (the keys that only type,
// as during a wait under a busy sign): HoldTypingWhileLoading as the controls are disabled,
// EndTypingHold once they are enabled again gives the edit its focus back and hands it what was
// kept. Main thread.
void HoldTypingWhileLoading(QWidget &AControls);
void EndTypingHold(QWidget &AControls);
