/*
 * Turns the base row into a search row: the image is hidden, the buttons area holds a single
 * select button that calls ProcSelect, and a top-aligned description label is added.
 */
#include "App.Base.Adapter.Pesquisa.h"

#include "App.Lib.ImageList.h"
#include "Image.h"
#include "Label.h"
#include "SpeedButton.h"

TFrameBaseAdapterPesquisa::TFrameBaseAdapterPesquisa(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    setSize(372, 55);
    // Zero width as well as hidden, so the left-aligned image takes no room.
    ImageItem->setWidth(0);
    ImageItem->setVisible(false);
    // Room for the one button.
    LayoutButtons->setWidth(40);

    SpeedButtonSelect = new TSpeedButton(LayoutButtons, QStringLiteral("SpeedButtonSelect"));
    SpeedButtonSelect->setWidth(34);
    SpeedButtonSelect->setAlign(TAlignLayout::Right);
    SpeedButtonSelect->setImages(&TDataModuleImageList::Instance().ImageListCadastro);
    SpeedButtonSelect->setImageIndex(1);
    SpeedButtonSelect->OnClick = [this](QObject *) { SpeedButtonSelectClick(); };

    // From 101 to the buttons, text at the top; a long text wraps and the row grows to show it.
    LabelDescricao = new TLabel(RectangleBackground, QStringLiteral("LabelDescricao"));
    LabelDescricao->setVertAlign(TTextAlign::Leading);
    LabelDescricao->setPosition(101, 4);
    // With the 372×55 size and the 40-wide buttons set above, this gives 372−101−40 = 231 wide and
    // 55−8 = 47 high.
    LabelDescricao->setSize(width() - 101 - LayoutButtons->width(), height() - 8);
    LabelDescricao->setWrapHolder(this, height(), 8);
    LabelDescricao->setAutoSize(true);
    // Styles the new description label, which the base constructor's call could not reach; labels
    // it already styled are skipped.
    SetupLabels();
}

void TFrameBaseAdapterPesquisa::SpeedButtonSelectClick()
{
    if (ProcSelect)
        ProcSelect(this);
}
