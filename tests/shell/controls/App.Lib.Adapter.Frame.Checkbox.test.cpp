/*
 * Checks a list row that carries a check box: its default size and hidden labels, that a click on
 * the box toggles it, and that once ProcCheckBoxClick is set the procedure gets the row itself
 * after each toggle. It also checks that a ten-digit id leaves room for the other texts at the
 * theme's font. Each test builds its own row, so no state passes from one test to the next.
 */
#include "App.Lib.Adapter.Frame.Checkbox.h"

#include "Align.h"
#include "CheckBox.h"
#include "Image.h"
#include "Label.h"

#include "support/WidgetInput.h"

#include <gtest/gtest.h>

TEST(FrameAdapterCheckBoxTest, FreshRowHasItsLayout)
{
    TFrameAdapterCheckBox frame;
    EXPECT_EQ(frame.size(), QSize(599, 45));
    EXPECT_FALSE(frame.ImageItem->Visible());
    EXPECT_EQ(frame.ImageItem->width(), 0);
    EXPECT_EQ(frame.LayoutButtons->width(), 39);
    EXPECT_EQ(frame.CheckBoxSelecionar->size(), QSize(20, 19));
    EXPECT_FALSE(frame.LabelRegistro->Visible());
    EXPECT_FALSE(frame.LabelTitleRegistro->Visible());
    EXPECT_FALSE(frame.CheckBoxSelecionar->isChecked());
}

TEST(FrameAdapterCheckBoxTest, ClickTogglesAndHandsTheRowOverWhenAsked)
{
    TFrameAdapterCheckBox frame;
    frame.resize(599, 45);
    frame.show();
    const QPoint centre = frame.CheckBoxSelecionar->rect().center();

    clickAt(frame.CheckBoxSelecionar, centre);
    EXPECT_TRUE(frame.CheckBoxSelecionar->isChecked());

    // The procedure is set only after the first click, so that click toggles the box with nothing
    // to call. The two clicks after it record false and then true, which shows the procedure reads
    // the state after each toggle, not before.
    QList<bool> states;
    frame.TagString = QStringLiteral("42");
    frame.ProcCheckBoxClick = [&](TFrameBaseAdapter *AFrame) {
        ASSERT_EQ(AFrame, &frame);
        EXPECT_EQ(AFrame->TagString, QStringLiteral("42"));
        states << static_cast<TFrameAdapterCheckBox *>(AFrame)->CheckBoxSelecionar->isChecked();
    };
    clickAt(frame.CheckBoxSelecionar, centre);
    clickAt(frame.CheckBoxSelecionar, centre);
    EXPECT_EQ(states, (QList<bool> { false, true }));
}

// The list shows the id with ten digits: at the theme's font it must not run into the member's
// name and card validity, nor these into the check box.
TEST(FrameAdapterCheckBoxTest, ATenDigitIdLeavesRoomForTheTexts)
{
    TFrameAdapterCheckBox frame;
    frame.LabelID->setText(QStringLiteral("0000001100"));
    frame.LabelDescricao->setText(QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    frame.show();
    // The layout is realigned after the texts are set, so the widths used below fit those texts.
    // mapTo gives every x in the frame's own coordinates, so labels in nested containers are
    // compared on one scale.
    RealignAll(&frame);
    const auto left = [&frame](QWidget *AWidget) { return AWidget->mapTo(&frame, QPoint()).x(); };
    const int idRight = left(frame.LabelID) + frame.LabelID->width();
    for (TLabel *text : { frame.LabelDescricao, frame.LabelTitleInformacaoAdicional }) {
        EXPECT_LE(idRight, left(text)) << text->objectName().toStdString();
        EXPECT_LE(left(text) + text->width(), left(frame.LayoutButtons))
            << text->objectName().toStdString();
    }
}
