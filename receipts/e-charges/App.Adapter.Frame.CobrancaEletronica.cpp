/*
 * Builds and fills one row of the open electronic charges list. The constructor lays out the value
 * and due date fields and four clickable rectangles, each holding a caption and a copyable text.
 * fillRow moves one data set record into those labels and loads the PIX picture. A click on a
 * rectangle copies its label's current text to the clipboard and then calls the handler given to
 * SetProcClickClipboard. A click on the picture asks for a file name and saves the bitmap there.
 */
#include "App.Adapter.Frame.CobrancaEletronica.h"

#include "App.Lib.LinhaLocal.h"
#include "App.Lib.Utils.h"

#include "Desktop.h"
#include "FormatSettings.h"
#include "Image.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SysUtils.h"

namespace {

// The row's height. The picture is sized 6 less on each side, 144 by 144, so it stays inside the
// row.
constexpr int kAlturaCobranca = 150;

} // namespace

TCobrancaEletronicaFrameAdapter::TCobrancaEletronicaFrameAdapter(QWidget *AOwner,
                                                                 const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    setHeight(kAlturaCobranca);
    ImageItem->setSize(kAlturaCobranca - 6, kAlturaCobranca - 6);
    ImageItem->setCursor(Qt::PointingHandCursor);
    ImageItem->setToolTip(QStringLiteral("Salvar imagem"));
    ImageItem->OnClick = [this](QObject *) { ImageItemClick(); };
    LabelTitleRegistro->setVisible(false);
    LabelRegistro->setVisible(false);

    // Both in line with the links' captions and values, clear of the QR picture on the left.
    AddField(LabelTitleValor, LabelValor, { u"Valor", u"Valor:", 283, 397, 8 });
    AddField(LabelTitleVencimento, LabelVencimento, { u"Vencimento", u"Vencimento:", 600, 714, 8 });
    // Each link row sits 28 below the one before (34, 62, 90, 118). Each rectangle is 26 high, so
    // 34 + 26 = 60 and the next starts at 62, leaving 2 between rows.
    RectangleLinhaDigitavel
        = addLink(QStringLiteral("LinhaDigitavel"),
                  QStringLiteral("Linha Digitável"),
                  34,
                  LabelTitleLinhaDigitavel,
                  LabelLinhaDigitavel,
                  &TCobrancaEletronicaFrameAdapter::RectangleLinhaDigitavelClick);
    RectangleLinkBoleto = addLink(QStringLiteral("LinkBoleto"),
                                  QStringLiteral("Link Boleto"),
                                  62,
                                  LabelTitleLinkBoleto,
                                  LabelLinkBoleto,
                                  &TCobrancaEletronicaFrameAdapter::RectangleLinkBoletoClick);
    RectangleLinkFatura = addLink(QStringLiteral("LinkFatura"),
                                  QStringLiteral("Link Fatura"),
                                  90,
                                  LabelTitleLinkFatura,
                                  LabelLinkFatura,
                                  &TCobrancaEletronicaFrameAdapter::RectangleLinkFaturaClick);
    RectangleLinkCarne = addLink(QStringLiteral("LinkCarne"),
                                 QStringLiteral("Link Carnê"),
                                 118,
                                 LabelTitleLinkCarne,
                                 LabelLinkCarne,
                                 &TCobrancaEletronicaFrameAdapter::RectangleLinkCarneClick);
    SetupLabels();
    // The copyable texts read as links: bold and underlined, on no fill.
    for (TLabel *label :
         { LabelLinhaDigitavel, LabelLinkBoleto, LabelLinkFatura, LabelLinkCarne }) {
        QFont font = label->font();
        font.setBold(true);
        font.setUnderline(true);
        label->setTextFont(font);
    }
    for (TRectangle *rectangle :
         { RectangleLinhaDigitavel, RectangleLinkBoleto, RectangleLinkFatura, RectangleLinkCarne })
        rectangle->setFillColor(TAlphaColors::Null);
}

// Creates one copyable link inside LayoutInformacao: a borderless rectangle at x 116, 640 by 26,
// with the caption at its left (110 wide) and the text after it (518 wide, from 118 to 636). The
// two labels are handed back through the reference parameters, so the caller's members point at
// them. The object names are the prefix plus ASuffix: "LinkBoleto" gives RectangleLinkBoleto,
// LabelTitleLinkBoleto and LabelLinkBoleto.
TRectangle *
TCobrancaEletronicaFrameAdapter::addLink(const QString &ASuffix,
                                         const QString &ATitle,
                                         int y,
                                         TLabel *&ALabelTitle,
                                         TLabel *&ALabel,
                                         void (TCobrancaEletronicaFrameAdapter::*AClick)())
{
    auto *rectangle = new TRectangle(LayoutInformacao, QStringLiteral("Rectangle") + ASuffix);
    rectangle->setGeometry(116, y, 640, 26);
    rectangle->setStrokeColor(TAlphaColors::Null);
    rectangle->setCursor(Qt::PointingHandCursor);
    rectangle->setToolTip(QStringLiteral("Copiar"));
    // Each rectangle calls the member handler it was given, and that handler copies its own label.
    rectangle->OnClick = [this, AClick](QObject *) { (this->*AClick)(); };
    ALabelTitle = new TLabel(rectangle, QStringLiteral("LabelTitle") + ASuffix);
    ALabelTitle->setText(ATitle);
    ALabelTitle->setGeometry(4, 3, 110, 20);
    // The labels take no mouse hits, so a click on the text falls through to the rectangle and
    // copies.
    ALabelTitle->setHitTest(false);
    ALabel = new TLabel(rectangle, QStringLiteral("Label") + ASuffix);
    ALabel->setGeometry(118, 3, 518, 20);
    ALabel->setHitTest(false);
    return rectangle;
}

// Works on a copy and removes every double quote wherever it sits. A text "123" wrapped in quotes
// becomes 123; a text with no quotes comes back unchanged.
QString TCobrancaEletronicaFrameAdapter::SemAspas(const QString &AText)
{
    QString text = AText;
    return text.remove(u'"');
}

// QR_CODE_PIX and LINHA_DIGITAVEL are read without quotes, and the links are shown as stored.
// VALOR goes through "0.00", so 1234.5 shows as 1234.50 with no thousands separator. VENCIMENTO
// shows as day/month/year.
void TCobrancaEletronicaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const QString qrCode
        = SemAspas(ADataSet.FieldByName(QStringLiteral("QR_CODE_PIX"))->AsString());
    const QString linha
        = SemAspas(ADataSet.FieldByName(QStringLiteral("LINHA_DIGITAVEL"))->AsString());
    MostrarIdRegistro(*this, ADataSet);
    LabelLinkBoleto->setText(ADataSet.FieldByName(QStringLiteral("LINK_BOLETO"))->AsString());
    LabelLinkFatura->setText(ADataSet.FieldByName(QStringLiteral("LINK_FATURA"))->AsString());
    LabelLinkCarne->setText(ADataSet.FieldByName(QStringLiteral("LINK_CARNE"))->AsString());
    LabelLinhaDigitavel->setText(linha);
    LabelValor->setText(FormatFloat(QStringLiteral("0.00"),
                                    ADataSet.FieldByName(QStringLiteral("VALOR"))->AsFloat()));
    LabelVencimento->setText(
        FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                       ADataSet.FieldByName(QStringLiteral("VENCIMENTO"))->AsDateTime()));
    // The picture is cleared before the empty check. A row refilled with an empty or unreadable
    // code therefore never keeps the previous charge's picture.
    ImageItem->clear();
    if (qrCode.isEmpty())
        return;
    try {
        TAppUtils::LoadQRCodeToImage(qrCode, ImageItem);
    } catch (const Exception &) {
        // A text that is no picture shows none; the charge's lines and links still serve.
        ImageItem->clear();
    }
}

// Copies the label's text as it is at click time, so a refilled row copies its newest value. The
// handler then receives the clicked rectangle as its sender.
void TCobrancaEletronicaFrameAdapter::copiar(TLabel *ALabel, TRectangle *ARectangle)
{
    TClipboard::Current().SetText(ALabel->text());
    if (FProcClickClipboard)
        FProcClickClipboard(ARectangle);
}

// An empty name, from a cancelled dialog, ends without saving. If the bitmap cannot be written, an
// Exception whose message starts with ERROR: and names the file is raised to the caller.
void TCobrancaEletronicaFrameAdapter::ImageItemClick()
{
    const QString arquivo = TFileDialogs::Current().SaveFileName(
        this,
        QStringLiteral("Salvar QR Code"),
        QStringLiteral("qrcode.png"),
        QStringLiteral("Imagem PNG (*.png);;Imagem JPEG (*.jpg *.jpeg);;Bitmap (*.bmp)"));
    if (arquivo.isEmpty())
        return;
    if (!ImageItem->bitmap().save(arquivo))
        throw Exception(
            QStringLiteral("ERROR:Não foi possível salvar a imagem em %1.").arg(arquivo));
}
