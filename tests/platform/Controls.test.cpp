#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Image.h"
#include "ImageList.h"
#include "Label.h"
#include "Layouts.h"
#include "Memo.h"
#include "MultiView.h"
#include "SpeedButton.h"
#include "StyleIcons.h"
#include "SysUtils.h"
#include "TabControl.h"
#include "TextSettings.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "WaitFor.h"
#include "WidgetInput.h"

#include <gtest/gtest.h>

namespace {

TEST(EditTest, TypesInUpperCaseWithinItsMaximumLength)
{
    TEdit edit(nullptr, QStringLiteral("EditCodigo"));
    edit.setCharCase(TEditCharCase::UpperCase);
    edit.setMaxLength(5);
    typeText(&edit, QStringLiteral("ação12"));
    EXPECT_EQ(edit.text(), QStringLiteral("AÇÃO1"));
    EXPECT_EQ(edit.maxLength(), 5);
    edit.setMaxLength(0);
    EXPECT_EQ(edit.maxLength(), 0);
}

TEST(EditTest, RaisesChangeTrackingOnEveryChangeAndChangeForCodeOrWhenLeft)
{
    TEdit edit;
    int tracking = 0, changes = 0, typing = 0;
    edit.OnChangeTracking = [&](QObject *) { ++tracking; };
    edit.OnChange = [&](QObject *sender) {
        EXPECT_EQ(sender, &edit);
        ++changes;
    };
    edit.OnTyping = [&](QObject *) { ++typing; };

    edit.setText(QStringLiteral("12"));
    EXPECT_EQ(tracking, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(typing, 0);

    typeText(&edit, QStringLiteral("3"));
    EXPECT_EQ(tracking, 2);
    EXPECT_EQ(typing, 1);
    EXPECT_EQ(changes, 1);
    pressKey(&edit, Qt::Key_Return);
    EXPECT_EQ(changes, 2);
    pressKey(&edit, Qt::Key_Return);
    EXPECT_EQ(changes, 2);
}

// A window opened with the focus in an edit gives it with its activation: that is the edit's
// enter. Switching to another window and back moves no focus between the form's controls.
TEST(EditTest, FocusGivenWithItsWindowIsAnEnterButNotWhenItComesBackWithIt)
{
    TEdit edit;
    int enters = 0;
    int exits = 0;
    edit.OnEnter = [&](QObject *) { ++enters; };
    edit.OnExit = [&](QObject *) { ++exits; };
    auto focus = [&](QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent event(type, reason);
        QApplication::sendEvent(&edit, &event);
    };

    focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(enters, 1) << "opened with the focus there";
    focus(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(enters, 1) << "back from another window";
    EXPECT_EQ(exits, 0);
    focus(QEvent::FocusOut, Qt::TabFocusReason);
    focus(QEvent::FocusIn, Qt::MouseFocusReason);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(enters, 2);
}

// A text code puts in the edit the clerk is in is selected, so that a key typed at once replaces
// it; one set while the edit has no focus, or set again in answer to the clerk's own key, is left
// with the caret where it was put.
TEST(EditTest, ATextSetByCodeWhileTheEditHasTheFocusIsTypedOver)
{
    QWidget window;
    window.resize(300, 60);
    auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
    auto *other = new TEdit(&window, QStringLiteral("EditOutro"));
    other->move(0, 30);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(waitFor([&] { return window.isActiveWindow(); }));
    edit->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }));

    edit->setText(QStringLiteral("550,00"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("550,00"));
    typeText(edit, QStringLiteral("200"));
    EXPECT_EQ(edit->text(), QStringLiteral("200"));

    other->setText(QStringLiteral("850,00"));
    EXPECT_FALSE(other->hasSelectedText()) << "not the edit the clerk is in";

    // A handler of the clerk's typing that sets the text again leaves the caret after the key.
    edit->clear();
    edit->OnTyping = [edit](QObject *) { edit->setText(edit->text().toUpper()); };
    typeText(edit, QStringLiteral("ab"));
    EXPECT_EQ(edit->text(), QStringLiteral("AB"));
    EXPECT_FALSE(edit->hasSelectedText());
}

TEST(EditTest, KeyDownHandlerCanSwallowOrReplaceKeys)
{
    TEdit edit;
    QList<int> keys;
    edit.OnKeyDown = [&](QObject *, int &key, QChar &keyChar, Qt::KeyboardModifiers) {
        keys.append(key);
        if (keyChar == u'x')
            keyChar = QChar();
        if (keyChar == u'.')
            keyChar = u',';
        if (key == vkReturn)
            key = 0;
    };
    typeText(&edit, QStringLiteral("1x.2"));
    pressKey(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), QStringLiteral("1,2"));
    EXPECT_EQ(keys.last(), vkReturn);
}

TEST(EditTest, FailingHandlerReachesTheApplicationNetNotQt)
{
    QString caught;
    const TApplicationExceptionHandler previous
        = SetApplicationExceptionHandler([&](std::exception_ptr failure) {
              try {
                  std::rethrow_exception(failure);
              } catch (const Exception &error) {
                  caught = error.Message();
              }
          });
    TEdit edit;
    edit.OnChange = [](QObject *) { throw Exception(QStringLiteral("WARNING:falhou")); };
    edit.setText(QStringLiteral("a"));
    SetApplicationExceptionHandler(previous);
    EXPECT_EQ(caught, QStringLiteral("WARNING:falhou"));
}

TEST(EditTest, ButtonsInsideTheEditKeepTheirNames)
{
    TEdit edit(nullptr, QStringLiteral("EditPesquisar"));
    edit.setText(QStringLiteral("ANA"));
    int searches = 0, clears = 0;
    edit.addButton(TEditButtonKind::Search, QStringLiteral("SearchEditButtonPesquisar"))->OnClick
        = [&](QObject *) { ++searches; };
    edit.addButton(TEditButtonKind::Clear, QStringLiteral("ClearEditButtonPesquisar"))->OnClick
        = [&](QObject *) {
              EXPECT_TRUE(edit.text().isEmpty());
              ++clears;
          };
    edit.findChild<TEditButton *>(QStringLiteral("SearchEditButtonPesquisar"))->trigger();
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(edit.text(), QStringLiteral("ANA"));
    edit.findChild<TEditButton *>(QStringLiteral("ClearEditButtonPesquisar"))->trigger();
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST(DateEditTest, HasAnEmptyStateAndReportsDateChanges)
{
    TDateEdit edit(nullptr, QStringLiteral("DateEditDataNascimento"));
    int changes = 0;
    edit.OnChange = [&](QObject *) { ++changes; };
    EXPECT_TRUE(edit.isEmpty());
    EXPECT_EQ(edit.text(), QString());
    EXPECT_EQ(edit.date(), 0.0);

    edit.setDate(EncodeDate(2024, 3, 15));
    EXPECT_FALSE(edit.isEmpty());
    EXPECT_EQ(edit.text(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(edit.date(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(changes, 1);

    edit.setIsEmpty(true);
    EXPECT_TRUE(edit.isEmpty());
    EXPECT_EQ(edit.date(), 0.0);
    EXPECT_EQ(changes, 2);

    edit.setFocus();
    edit.setCursorPosition(0);
    typeText(&edit, QStringLiteral("0102"));
    EXPECT_EQ(changes, 2); // incomplete
    typeText(&edit, QStringLiteral("2020"));
    EXPECT_EQ(edit.date(), EncodeDate(2020, 2, 1));
    EXPECT_EQ(changes, 3);
}

// Digits that make no whole valid date are neither a date nor a blank: every reading of the
// date refuses them, naming the field, while the question for handlers never raises.
TEST(DateEditTest, ReadingADateTypedInPartOrImpossibleRaisesNamingTheField)
{
    struct Case
    {
        const char *typed;
        const char *shown;
    };
    for (const Case &row : { Case { "0510", "05/10/____" },
                             Case { "311220", "31/12/20__" },
                             Case { "31022026", "31/02/2026" } }) {
        TDateEdit edit(nullptr, QStringLiteral("DateEditDataBaixa"));
        edit.setCaption(QStringLiteral("Data da Baixa"));
        edit.setFocus();
        edit.setCursorPosition(0);
        typeText(&edit, QString::fromLatin1(row.typed));
        ASSERT_EQ(edit.displayText(), QString::fromLatin1(row.shown));
        EXPECT_TRUE(edit.holdsInvalidDate()) << row.typed;
        try {
            edit.date();
            ADD_FAILURE() << row.typed << " read as a date";
        } catch (const Exception &failure) {
            EXPECT_EQ(failure.Message(),
                      QStringLiteral("WARNING:O campo Data da Baixa não possui um valor válido."));
        }
    }

    // A blank edit is no date and no fault.
    TDateEdit blank(nullptr, QStringLiteral("DateEditDataFinal"));
    EXPECT_FALSE(blank.holdsInvalidDate());
    EXPECT_EQ(blank.date(), 0.0);
}

// A field that must hold a date refuses an empty edit as it refuses one typed in part, naming
// the field: no required date is read as 0 (30/12/1899).
TEST(DateEditTest, ARequiredDateRefusesAnEmptyEditAsOneTypedInPart)
{
    TDateEdit edit(nullptr, QStringLiteral("DateEditData"));
    edit.setCaption(QStringLiteral("Data"));
    const QString recusa = QStringLiteral("WARNING:O campo Data não possui um valor válido.");
    const auto leitura = [&edit]() -> QString {
        try {
            return DateToStr(edit.requiredDate());
        } catch (const Exception &failure) {
            return failure.Message();
        }
    };
    EXPECT_EQ(leitura(), recusa);
    edit.setFocus();
    edit.setCursorPosition(0);
    typeText(&edit, QStringLiteral("0510"));
    EXPECT_EQ(leitura(), recusa);
    typeText(&edit, QStringLiteral("2026"));
    EXPECT_EQ(leitura(), QStringLiteral("05/10/2026"));
}

// A click anywhere past the digits typed starts the typing at the first free position.
TEST(DateEditTest, AClickPastTheDigitsTypesFromTheFirstFreePosition)
{
    TDateEdit edit(nullptr, QStringLiteral("DateEditData"));
    edit.resize(200, 26);
    edit.show();
    const QPoint end(edit.width() - 60, edit.height() / 2);
    clickAt(&edit, end);
    typeText(&edit, QStringLiteral("15"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("15/__/____"));

    clickAt(&edit, end);
    typeText(&edit, QStringLiteral("032024"));
    EXPECT_EQ(edit.date(), EncodeDate(2024, 3, 15));

    // Within the digits typed the click is left where it fell.
    clickAt(&edit, QPoint(2, edit.height() / 2));
    EXPECT_EQ(edit.cursorPosition(), 0);
}

// However the focus comes (the window's own focus on it, Tab, Backtab, a shortcut, a popup or the
// window giving it back), a date typed at once goes in: over an empty edit, over the date it shows
// (replaced whole and told once, never a day typed over it as a date of its own), on after the
// digits of one typed in part, and over a date set by code while the focus was away (a row filled,
// a lookup answered while the clerk looked at another window): the caret the clerk left there
// belonged to the text that was replaced.
TEST(DateEditTest, ADateTypedAtOnceAfterTheFocusComesInWhateverBroughtIt)
{
    for (const Qt::FocusReason reason : { Qt::OtherFocusReason,
                                          Qt::TabFocusReason,
                                          Qt::BacktabFocusReason,
                                          Qt::ShortcutFocusReason,
                                          Qt::PopupFocusReason,
                                          Qt::ActiveWindowFocusReason }) {
        struct
        {
            const char *Held; // typed before the focus left
            const char *Typed;
            TDateTime SetAway = 0; // set by code once the focus left for the same reason
        } const cases[] = { { "", "13122026" },
                            { "05072025", "13122026" },
                            { "13", "122026" },
                            { "13", "13122026", EncodeDate(2024, 1, 2) },
                            { "05072025", "13122026", EncodeDate(2024, 1, 2) } };
        for (const auto &c : cases) {
            TDateEdit edit(nullptr, QStringLiteral("DateEditData"));
            edit.setCursorPosition(0);
            typeText(&edit, QString::fromLatin1(c.Held));
            edit.setCursorPosition(int(edit.displayText().size()));
            if (c.SetAway != 0) {
                QFocusEvent out(QEvent::FocusOut, reason);
                QApplication::sendEvent(&edit, &out);
                edit.setDate(c.SetAway);
            }
            QStringList told;
            edit.OnChange = [&](QObject *) { told << edit.displayText(); };
            QFocusEvent in(QEvent::FocusIn, reason);
            QApplication::sendEvent(&edit, &in);
            typeText(&edit, QString::fromLatin1(c.Typed));
            EXPECT_EQ(edit.displayText(), QStringLiteral("13/12/2026"))
                << int(reason) << " over " << c.Held;
            EXPECT_EQ(edit.date(), EncodeDate(2026, 12, 13));
            EXPECT_EQ(told, QStringList { QStringLiteral("13/12/2026") })
                << int(reason) << " over " << c.Held;
        }
    }
}

// Where the clerk put the caret or what they selected in a date (a click on its year, a double
// click) is still there when the focus comes back to the edit it never left: from another window
// the clerk looked at, or from the edit's own menu, whose "Copiar" copies what was selected.
TEST(DateEditTest, TheCaretOrSelectionTheClerkMadeOutlivesTheFocusGoingAwayAndBack)
{
    QWidget window;
    window.resize(300, 60);
    auto *edit = new TDateEdit(&window, QStringLiteral("DateEditData"));
    edit->setGeometry(10, 10, 200, 26);
    edit->setDate(EncodeDate(2025, 7, 5));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(waitFor([&] { return window.isActiveWindow(); }));
    QStringList told;
    edit->OnChange = [&](QObject *) { told << edit->displayText(); };

    // A click between "202" and "5": the focus comes with the click, which keeps its place.
    int before5 = -1;
    for (int x = 0; x < edit->width() && before5 < 0; ++x)
        if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == 9)
            before5 = x;
    ASSERT_GE(before5, 0);
    edit->setFocus(Qt::MouseFocusReason);
    clickAt(edit, QPoint(before5, edit->height() / 2));
    ASSERT_EQ(edit->cursorPosition(), 9);

    // Another window looked at, and this one back.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(waitFor([&] { return other.isActiveWindow(); }));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(waitFor([&] { return window.isActiveWindow() && edit->hasFocus(); }));
    EXPECT_EQ(edit->cursorPosition(), 9);
    typeText(edit, QStringLiteral("6"));
    EXPECT_EQ(edit->displayText(), QStringLiteral("05/07/2026"));
    EXPECT_EQ(told, QStringList { QStringLiteral("05/07/2026") });

    // The year selected, then "Copiar" from the edit's menu.
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString clipboardBefore = clipboard->text();
    clipboard->clear();
    edit->setDate(EncodeDate(2026, 7, 5));
    edit->setSelection(6, 4);
    QContextMenuEvent menuAsked(
        QContextMenuEvent::Mouse, QPoint(before5, 10), edit->mapToGlobal(QPoint(before5, 10)));
    QApplication::sendEvent(edit, &menuAsked);
    QPointer<QMenu> menu;
    ASSERT_TRUE(waitFor([&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QAction *copy = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().remove(u'&').startsWith(QStringLiteral("Copiar")))
            copy = action;
    ASSERT_TRUE(copy);
    clickAt(menu, menu->actionGeometry(copy).center());
    ASSERT_TRUE(waitFor([&] { return !menu || !menu->isVisible(); }));
    EXPECT_EQ(clipboard->text(), QStringLiteral("2026"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("2026"));
    clipboard->setText(clipboardBefore);
}

TEST(DateEditTest, ClearButtonEmptiesTheEdit)
{
    TDateEdit edit(nullptr, QStringLiteral("DateEditDataNascimento"));
    EXPECT_FALSE(edit.clearButtonVisible());
    edit.setClearButtonVisible(true);
    edit.setClearButtonVisible(true);
    EXPECT_TRUE(edit.clearButtonVisible());
    QList<QAction *> clearButtons;
    for (QAction *action : edit.actions()) {
        if (action->objectName() == QStringLiteral("ClearButtonDateEditDataNascimento"))
            clearButtons << action;
    }
    ASSERT_EQ(clearButtons.size(), 1);
    edit.setDate(EncodeDate(2024, 3, 15));
    clearButtons.first()->trigger();
    EXPECT_TRUE(edit.isEmpty());
}

// Shortcuts reach the edit even when a key-down handler is set (every bound edit has one).
TEST(EditTest, KeyDownHandlerLeavesShortcutsAlone)
{
    TEdit edit;
    TMemo memo;
    TDateEdit dateEdit;
    int calls = 0;
    const TKeyEvent handler = [&](QObject *, int &, QChar &, Qt::KeyboardModifiers) { ++calls; };
    edit.OnKeyDown = handler;
    memo.OnKeyDown = handler;
    dateEdit.OnKeyDown = handler;
    edit.setText(QStringLiteral("abc"));
    memo.setText(QStringLiteral("abc"));
    dateEdit.setDate(EncodeDate(2024, 3, 15));
    for (QWidget *widget : { static_cast<QWidget *>(&edit),
                             static_cast<QWidget *>(&memo),
                             static_cast<QWidget *>(&dateEdit) }) {
        QKeyEvent selectAll(
            QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QApplication::sendEvent(widget, &selectAll);
    }
    EXPECT_EQ(edit.selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(memo.textCursor().selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(dateEdit.selectedText(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(calls, 3);
}

TEST(MemoTest, KeepsLinesLimitAndCase)
{
    TMemo memo(nullptr, QStringLiteral("MemoOcorrencia"));
    memo.setLines({ QStringLiteral("um"), QStringLiteral("dois") });
    EXPECT_EQ(memo.text(), QStringLiteral("um\ndois"));
    EXPECT_EQ(memo.lines().size(), 2);
    // A memo's value in a request: every line ended by CR LF, nothing for an empty memo.
    EXPECT_EQ(memo.linesText(), QStringLiteral("um\r\ndois\r\n"));

    memo.setText(QString());
    EXPECT_EQ(memo.linesText(), QString());
    memo.setUpperCase(true);
    memo.setMaxLength(4);
    typeText(&memo, QStringLiteral("abcdef"));
    EXPECT_EQ(memo.text(), QStringLiteral("ABCD"));
}

TEST(CheckBoxTest, ClickHandlerSeesTheNewState)
{
    TCheckBox box(nullptr, QStringLiteral("CheckBoxIsGeral"));
    bool seen = false;
    box.OnClick = [&](QObject *) { seen = box.isChecked(); };
    box.click();
    EXPECT_TRUE(seen);
}

TEST(ShapeTest, RectangleTakesClicksThroughItsLabelAndReportsThePointer)
{
    TRectangle rectangle(nullptr, QStringLiteral("RectangleGravar"));
    rectangle.resize(100, 40);
    auto *label = new TLabel(&rectangle, QStringLiteral("LabelGravar"));
    label->setAlign(TAlignLayout::Client);
    rectangle.show();
    Realign(&rectangle);
    int clicks = 0;
    rectangle.OnClick = [&](QObject *sender) {
        EXPECT_EQ(sender, &rectangle);
        ++clicks;
    };
    EXPECT_FALSE(label->hitTest());
    EXPECT_EQ(rectangle.childAt(QPoint(50, 20)), nullptr);
    clickAt(&rectangle, QPoint(50, 20));
    EXPECT_EQ(clicks, 1);

    int enters = 0;
    rectangle.OnMouseEnter = [&](QObject *) { ++enters; };
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&rectangle, &enter);
    EXPECT_EQ(enters, 1);
}

TEST(SpeedButtonTest, StyleNamesGivePicturesAndModalResultClosesTheDialog)
{
    for (const char *style : { "addtoolbutton",
                               "stoptoolbutton",
                               "composetoolbutton",
                               "trashtoolbutton",
                               "searchtoolbutton",
                               "refreshtoolbutton",
                               "arrowuptoolbutton",
                               "arrowdowntoolbutton",
                               "donetoolbutton",
                               "infotoolbutton",
                               "arrowdowntoolbuttonbordered" }) {
        EXPECT_FALSE(StyleIcon(QString::fromLatin1(style)).isNull()) << style;
    }
    EXPECT_TRUE(StyleIcon(QStringLiteral("toolbutton")).isNull());
    EXPECT_TRUE(IsKnownStyle(QStringLiteral("toolbutton")));
    EXPECT_TRUE(IsBorderedStyle(QStringLiteral("arrowdowntoolbuttonbordered")));

    // The glyph font draws something, not an empty picture.
    const QImage glyph = GlyphPixmap(TGlyph::Add, 32, TAlphaColors::Black).toImage();
    int inked = 0;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            inked += qAlpha(glyph.pixel(x, y)) > 128;
    EXPECT_GT(inked, 20);

    QDialog dialog;
    auto *button = new TSpeedButton(&dialog, QStringLiteral("SpeedButtonSim"));
    button->setStyleLookup(QStringLiteral("toolbutton"));
    button->setText(QStringLiteral("SIM"));
    button->setModalResult(6);
    bool clicked = false;
    button->OnClick = [&](QObject *) { clicked = true; };
    int result = 0;
    QObject::connect(&dialog, &QDialog::finished, [&](int value) { result = value; });
    dialog.show();
    button->click();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(result, 6);
}

TEST(SpeedButtonTest, ImageListPictureWinsOverTheStyle)
{
    TImageList list(QSize(36, 36));
    list.Add(QStringLiteral("close"), GlyphIcon(TGlyph::Clear, TAlphaColors::White));
    TSpeedButton button(nullptr, QStringLiteral("SpeedButtonClose"));
    button.setStyleLookup(QStringLiteral("stoptoolbutton"));
    button.setImages(&list);
    button.setImageIndex(0);
    EXPECT_EQ(button.icon().cacheKey(), list.Icon(0).cacheKey());
    EXPECT_TRUE(list.Icon(5).isNull());
}

TEST(TabControlTest, SwitchesPagesWithHiddenHeaders)
{
    TTabControl tabs(nullptr, QStringLiteral("TabControlCadastro"));
    auto *list = new TTabItem(&tabs, QStringLiteral("TabItemPesquisa"));
    auto *record = new TTabItem(&tabs, QStringLiteral("TabItemEdicao"));
    list->setText(QStringLiteral("Pesquisa"));
    record->setText(QStringLiteral("Edição"));
    tabs.setTabPosition(TTabPosition::None);
    int changes = 0;
    tabs.OnChange = [&](QObject *) { ++changes; };
    EXPECT_EQ(tabs.activeTab(), list);
    tabs.setActiveTab(record);
    EXPECT_EQ(tabs.tabIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tabs.findChild<TTabItem *>(QStringLiteral("TabItemEdicao")), record);
}

TEST(MultiViewTest, ShowsAndHidesAsADrawer)
{
    TLayout window;
    window.resize(600, 400);
    window.show();
    TMultiView menu(&window, QStringLiteral("MultiViewMenu"));
    int hidden = 0;
    menu.OnHidden = [&](QObject *) { ++hidden; };
    menu.showMaster();
    EXPECT_TRUE(menu.isShowed());
    EXPECT_EQ(menu.geometry(), QRect(0, 0, 250, 400));
    menu.hideMaster();
    EXPECT_FALSE(menu.isShowed());
    EXPECT_EQ(hidden, 1);
}

TEST(ImageTest, LoadsPicturesFromBytes)
{
    TImage image(nullptr, QStringLiteral("ImageItem"));
    EXPECT_FALSE(image.loadFromData(QByteArray("no picture")));
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    EXPECT_TRUE(image.loadFromData(png));
    EXPECT_EQ(image.bitmap().size(), QSize(4, 4));
}

TEST(TextSettingsTest, FontSizesAreLogicalPixels)
{
    QFont font = MakeFont(QStringLiteral("Segoe UI"), 7.5, true);
    EXPECT_DOUBLE_EQ(FontSize(font), 7.5);
    EXPECT_TRUE(font.bold());
    TLabel label;
    label.setFontColor(0xFF7AC7D1);
    EXPECT_EQ(label.fontColor(), 0xFF7AC7D1u);
}

TEST(LabelTest, ALabelSizedToItsTextTakesTheSizeOfEveryFontItIsGiven)
{
    TLabel label;
    label.setText(QStringLiteral("Registro: 0000001250"));
    label.setAutoSize(true);
    const QSize plain = label.size();

    label.setFontSize(FontSize(label.font()) * 2);
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_GT(label.height(), plain.height());

    label.setFontBold(true);
    EXPECT_EQ(label.size(), label.sizeHint());

    label.setTextFont(MakeFont(QStringLiteral("Segoe UI"), 7, false));
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_LT(label.height(), plain.height() * 2);

    // The same font again still fits the label: a wrapped label narrowed meanwhile takes the
    // height its text needs at its new width.
    label.setWordWrap(true);
    label.resize(30, label.height());
    label.setTextFont(label.font());
    EXPECT_EQ(label.height(), label.heightForWidth(30));
    EXPECT_GT(label.height(), label.sizeHint().height());
}

} // namespace
