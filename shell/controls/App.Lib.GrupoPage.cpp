/*
 * Creates a page "TabItem" + AName on ATabs holding a client-aligned scroll box "VertScrollBox" +
 * AName, and returns the box.
 */
#include "App.Lib.GrupoPage.h"

#include "ScrollBox.h"
#include "TabControl.h"

TVertScrollBox *NewGrupoPage(TTabControl *ATabs, const QString &AName)
{
    // The page is kept only in this local, so callers of this overload reach it solely through the
    // box's parent.
    TTabItem *item = nullptr;
    return NewGrupoPage(ATabs, item, AName);
}

TVertScrollBox *NewGrupoPage(TTabControl *ATabs, TTabItem *&AItem, const QString &AName)
{
    AItem = new TTabItem(ATabs, QStringLiteral("TabItem") + AName);
    auto *box = new TVertScrollBox(AItem, QStringLiteral("VertScrollBox") + AName);
    box->setAlign(TAlignLayout::Client);
    return box;
}
