#pragma once

#include <QString>

class TTabControl;
class TTabItem;
class TVertScrollBox;

// A group of a registration window's record tab that is not one of its child windows: a scroll
// box filling a page "TabItem" + AName of ATabs, named "VertScrollBox" + AName. The page keeps the
// box while the group is not shown; showing the group moves the box into the record tab.
TVertScrollBox *NewGrupoPage(TTabControl *ATabs, const QString &AName);
// The same, handing back the page in AItem.
TVertScrollBox *NewGrupoPage(TTabControl *ATabs, TTabItem *&AItem, const QString &AName);
