#pragma once

#include "App.Lib.Button.h"
#include "App.Lib.FormMenuPrint.h"
#include "Align.h"

#include "TestMainWindow.h"
#include "WaitIdle.h"
#include "WidgetInput.h"

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

// The side menu open now, once the menus closed before it have gone; null when none is open.
inline TFormMenuPrint *openMenuPrint()
{
    FlushDeletes();
    TFormMenuPrint *menu = nullptr;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *found = dynamic_cast<TFormMenuPrint *>(widget))
            menu = found;
    return menu;
}

// Clicks the open side menu's choice of that caption where the person clicks it, and returns as
// the click has been handled (what it started may still be reading); fails the test when there is
// no menu or no such choice.
inline void clickInMenuPrint(const QString &ACaption)
{
    TFormMenuPrint *menu = openMenuPrint();
    ASSERT_NE(menu, nullptr) << "no side menu open";
    for (TSimpleButton *button : menu->Buttons())
        if (button->Text() == ACaption) {
            RealignAll(button->Layout()->window());
            clickAt(button->Rectangle(), button->Rectangle()->rect().center());
            return;
        }
    FAIL() << "no choice " << ACaption.toStdString();
}

// The same, then waits for what it started.
inline void chooseInMenuPrint(const QString &ACaption)
{
    clickInMenuPrint(ACaption);
    waitIdle();
    FlushDeletes();
}
