/*
 * Builds a list row that has a selection check box in the button layout, a description label and
 * an additional-information label, and passes the box's clicks to the window through
 * ProcCheckBoxClick. The constructor sets the sizes and moves the id labels first. Only then does
 * it compute how far a ten-digit id can reach, so the two text labels can start after it.
 * HoldsRowState reports the tick.
 */
#include "App.Lib.Adapter.Frame.Checkbox.h"

#include "CheckBox.h"
#include "Image.h"
#include "Label.h"
#include "Layouts.h"
#include "Shapes.h"
#include "TextSettings.h"

#include <QFontMetrics>

TFrameAdapterCheckBox::TFrameAdapterCheckBox(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    setSize(599, 45);
    // ImageItem's width is summed into idRight below, so a width of 0 keeps the hidden image from
    // pushing the texts right.
    ImageItem->setWidth(0);
    ImageItem->setVisible(false);
    LayoutButtons->setWidth(39);

    CheckBoxSelecionar = new TCheckBox(LayoutButtons, QStringLiteral("CheckBoxSelecionar"));
    CheckBoxSelecionar->setSize(20, 19);
    CheckBoxSelecionar->setAlign(TAlignLayout::Center);
    CheckBoxSelecionar->OnClick = [this](QObject *) { CheckBoxSelecionarClick(); };

    LabelDescricao = new TLabel(LayoutBackground, QStringLiteral("LabelDescricao"));
    LabelDescricao->setPosition(88, 2);
    LabelDescricao->setSize(463, 24);
    LabelDescricao->setFontSize(15);
    LabelDescricao->setVertAlign(TTextAlign::Leading);

    LabelTitleInformacaoAdicional
        = new TLabel(LayoutBackground, QStringLiteral("LabelTitleInformacaoAdicional"));
    LabelTitleInformacaoAdicional->setPosition(89, 20);
    LabelTitleInformacaoAdicional->setSize(463, 24);

    // These moves must come before idRight is computed, because it reads LabelID->x().
    LabelID->setPositionX(4);
    LabelTitleID->setPositionX(4);
    SetupLabels();

    // The list shows the id with ten digits, which at the theme's font may reach past where the
    // texts start: they then start after it, their right edge kept.
    const int idRight = RectangleColorStatus->width() + LayoutSeparator->width()
        + ImageItem->width() + LabelID->x()
        + QFontMetrics(LabelID->font()).horizontalAdvance(QStringLiteral("0000000000")) + 6;
    // For example, if idRight comes to 95, LabelDescricao (x 88, width 463) gets a shift of 7. It
    // moves to 95 and narrows to 456, so its right edge stays at 551. A label already at or past
    // idRight is left alone.
    for (TLabel *label : { LabelDescricao, LabelTitleInformacaoAdicional }) {
        const int shift = idRight - label->x();
        if (shift > 0) {
            label->setPositionX(idRight);
            label->setWidth(label->width() - shift);
        }
    }
}

bool TFrameAdapterCheckBox::HoldsRowState() const
{
    return CheckBoxSelecionar->isChecked();
}

void TFrameAdapterCheckBox::CheckBoxSelecionarClick()
{
    // If no handler is set, the click only changes the box.
    if (ProcCheckBoxClick)
        ProcCheckBoxClick(this);
}
