/*
 * Builds the company window's edit tab in code and binds the person and both colour edits to the
 * presenter's manager. The two pictures stay outside the bound controls and move through the
 * presenter's held texts and removal flags. A record read fills the texts, afterFillForm draws
 * them, beforeSave turns the shown pictures back into texts, and the new, clear and save hooks
 * empty them. Each colour has an edit, a panel and a sample button kept in step: a panel pick is
 * written into the edit, and an edit change normalises its text and pushes it to the panel and the
 * sample.
 */
#include "App.Form.Cadastro.Empresa.h"

#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "App.Lib.Theme.h"
#include "Common.Lib.PictureText.h"
#include "Common.Lib.Utils.h"

#include "ColorButton.h"
#include "ColorPanel.h"
#include "Desktop.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QBuffer>

ZUNTA_REGISTER_FORM(TFormCadastroEmpresa)

namespace {

// The size a picture is reduced to before it is sent.
constexpr int kImagemKB = 500;

} // namespace

// Six hex digits with no '#' and in upper case, the same form NormalizarCor returns, so the
// fallback needs no further normalising.
const QString TFormCadastroEmpresa::CorPadrao = QStringLiteral("1D144B");

// Places every control at fixed coordinates inside the scroll box content. The two lambdas build
// the picture groups and the colour groups, so each pair shares one layout and differs only by its
// column x, 8 or 300.
TFormCadastroEmpresa::TFormCadastroEmpresa(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroEmpresa"), AParent)
{
    setWindowTitle(QStringLiteral("CADASTRO DE EMPRESAS"));
    QWidget *content = VertScrollBoxControls->content();
    const TPlacement place(content, 18, 30);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 8, 569);

    // Builds one picture group at column x. The caption sits at y 66, with a white 240 by 150
    // frame at y 84 below it. The frame holds a client-aligned image inset 4 on each side, and a
    // trash button sits to its right at x + 246. The pointers are written through references, so
    // the caller's members are set.
    auto picture = [&place, content](TLabel *&ACaption,
                                     TRectangle *&AFrame,
                                     TImage *&AImage,
                                     TSpeedButton *&ARemove,
                                     QStringView AName,
                                     QStringView ARemoveName,
                                     const QString &AText,
                                     int x) {
        ACaption = place.Caption(QStringLiteral("Label") + AName.toString(), x, 66, AText);
        AFrame = new TRectangle(content, QStringLiteral("Rectangle") + AName.toString());
        AFrame->setGeometry(x, 84, 240, 150);
        AFrame->setFillColor(TAlphaColors::White);
        AFrame->setStrokeColor(TAlphaColors::Silver);
        AImage = new TImage(AFrame, QStringLiteral("Image") + AName.toString());
        AImage->setAlign(TAlignLayout::Client);
        AImage->setMargins(4, 4, 4, 4);
        AImage->setCursor(Qt::PointingHandCursor);
        AImage->setToolTip(QStringLiteral("Clique para escolher a imagem"));
        // The button takes its own name so that its object name matches the member it fills:
        // SpeedButtonRemoverLogo for the logo and SpeedButtonLayoutCartaoDesconto for the layout.
        ARemove = new TSpeedButton(content, QStringLiteral("SpeedButton") + ARemoveName.toString());
        ARemove->setStyleLookup(QStringLiteral("trashtoolbutton"));
        ARemove->setGeometry(x + 246, 84, 30, 30);
    };
    picture(LabelLogo,
            RectangleLogo,
            ImageLogo,
            SpeedButtonRemoverLogo,
            u"Logo",
            u"RemoverLogo",
            QStringLiteral("Logo"),
            8);
    picture(LabelLayoutCartaoDesconto,
            RectangleLayoutCartaoDesconto,
            ImageLayoutCartaoDesconto,
            SpeedButtonLayoutCartaoDesconto,
            u"LayoutCartaoDesconto",
            u"LayoutCartaoDesconto",
            QStringLiteral("Modelo de Layout de Cartão de Desconto"),
            300);

    // Builds one colour group at column x. place.Field puts the caption and a 200-wide edit at y
    // 250, the sample button goes to the edit's right at x + 206, and a 246 by 140 panel without
    // alpha sits below at y 306.
    auto colour = [&place, content](TLabel *&ACaption,
                                    TEdit *&AEdit,
                                    TColorPanel *&APanel,
                                    TColorButton *&ASample,
                                    QStringView AName,
                                    const QString &AText,
                                    int x) {
        place.Field(ACaption, AEdit, AName, x, 250, 200, AText);
        ASample = new TColorButton(content, QStringLiteral("ColorButton") + AName.toString());
        ASample->setGeometry(x + 206, 268, 40, 30);
        APanel = new TColorPanel(content, QStringLiteral("ColorPanel") + AName.toString());
        APanel->setUseAlpha(false);
        APanel->setGeometry(x, 306, 246, 140);
    };
    colour(LabelCorTelaInicial,
           EditCorTelaInicial,
           ColorPanelCorTelaInicial,
           ColorButtonCorTelaInicial,
           u"CorTelaInicial",
           QStringLiteral("Cor da Tela Inicial"),
           8);
    colour(LabelCorBarra,
           EditCorBarra,
           ColorPanelCorBarra,
           ColorButtonCorBarra,
           u"CorBarra",
           QStringLiteral("Cor Barra Inferior e Superior"),
           300);

    ImageLogo->OnClick = [this](QObject *Sender) { ImageLogoClick(Sender); };
    ImageLayoutCartaoDesconto->OnClick
        = [this](QObject *Sender) { ImageLayoutCartaoDescontoClick(Sender); };
    SpeedButtonRemoverLogo->OnClick
        = [this](QObject *Sender) { SpeedButtonRemoverLogoClick(Sender); };
    SpeedButtonLayoutCartaoDesconto->OnClick
        = [this](QObject *Sender) { SpeedButtonLayoutCartaoDescontoClick(Sender); };
    ColorPanelCorTelaInicial->OnChange
        = [this](QObject *Sender) { ColorPanelCorTelaInicialChange(Sender); };
    ColorPanelCorBarra->OnChange = [this](QObject *Sender) { ColorPanelCorBarraChange(Sender); };
    // normalizarCor detaches these two edit handlers while it writes the edit and then installs an
    // equivalent lambda, so any change to them here must match what it re-attaches.
    EditCorTelaInicial->OnChange = [this](QObject *Sender) { EditCorTelaInicialChange(Sender); };
    EditCorBarra->OnChange = [this](QObject *Sender) { EditCorBarraChange(Sender); };
    SetControlFocus(EditPessoa);
}

// Assumes FPresenter holds a TEmpresaPresenter, the presenter type named in the TFormOf base; the
// static_cast does no check.
TEmpresaPresenter &TFormCadastroEmpresa::presenter() const
{
    return static_cast<TEmpresaPresenter &>(*FPresenter);
}

void TFormCadastroEmpresa::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The company's person is shown only: never editable, so never checked as required.
    BindLookup(manager,
               EditPessoa,
               QStringLiteral("Pessoa"),
               LabelPessoa,
               QStringLiteral("TPesquisaPessoa"))
        .Required()
        .Disabled();
    // Up to 9 characters are accepted while typing. NormalizarCor then strips '#' and keeps the
    // last six of a longer text, so "#1d144b" ends as "1D144B". A new record starts with
    // CorPadrao.
    manager.Bind(EditCorTelaInicial, QStringLiteral("Cor da Tela Inicial"))
        .Upper()
        .MaxLength(9)
        .Caption(LabelCorTelaInicial)
        .Default(CorPadrao);
    manager.Bind(EditCorBarra, QStringLiteral("Cor Barra Inferior e Superior"))
        .Upper()
        .MaxLength(9)
        .Caption(LabelCorBarra)
        .Default(CorPadrao);
}

void TFormCadastroEmpresa::limparImagens()
{
    ImageLogo->clear();
    ImageLayoutCartaoDesconto->clear();
    presenter().Logo.clear();
    presenter().LayoutCartaoDesconto.clear();
    // The flags are reset too, so a removal made on one record never carries into the next save.
    presenter().RemoverLogo = false;
    presenter().RemoverLayoutCartaoDesconto = false;
}

void TFormCadastroEmpresa::afterNovo()
{
    TFormBaseCadastro::afterNovo();
    limparImagens();
}

void TFormCadastroEmpresa::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    limparImagens();
}

void TFormCadastroEmpresa::afterSave()
{
    TFormBaseCadastro::afterSave();
    // After a save the held texts and flags are empty, so a further save sends a picture only if
    // one is chosen or removed again.
    limparImagens();
}

// getById has already set the held texts during the read; here they are only drawn. The flags are
// reset because a record just read has nothing removed.
void TFormCadastroEmpresa::afterFillForm()
{
    TFormBaseCadastro::afterFillForm();
    presenter().RemoverLogo = false;
    presenter().RemoverLayoutCartaoDesconto = false;
    mostrarImagem(ImageLogo, presenter().Logo);
    mostrarImagem(ImageLayoutCartaoDesconto, presenter().LayoutCartaoDesconto);
}

// Rebuilds both held texts from what the picture areas show, so PostService sees the current
// pictures. An empty area gives an empty text, which PostService reads together with the removal
// flag.
void TFormCadastroEmpresa::beforeSave()
{
    TFormBaseCadastro::beforeSave();
    presenter().Logo = textoDaImagem(ImageLogo);
    presenter().LayoutCartaoDesconto = textoDaImagem(ImageLayoutCartaoDesconto);
}

// Four entries in a fixed order, the logo first and the layout second. Each picture gives its
// bitmap cacheKey followed by its removal flag as "0" or "1".
QStringList TFormCadastroEmpresa::heldValues() const
{
    // A picture read or chosen anew is another picture.
    return { QString::number(ImageLogo->bitmap().cacheKey()),
             QString::number(int(presenter().RemoverLogo)),
             QString::number(ImageLayoutCartaoDesconto->bitmap().cacheKey()),
             QString::number(int(presenter().RemoverLayoutCartaoDesconto)) };
}

QString TFormCadastroEmpresa::textoDaImagem(const TImage *AImage)
{
    // An empty picture area sends nothing: the stored picture stays as it is, unless its button
    // removed it.
    QImage image = AImage->bitmap();
    if (image.isNull())
        return QString();
    // Shrinks the image in place, so the PNG built below is the reduced picture that is sent.
    TUtils::GetImageResizeAndCompress(image, kImagemKB);
    QByteArray png;
    QBuffer stream(&png);
    stream.open(QIODevice::WriteOnly);
    // Always stored as PNG, whether the chosen file was jpg or png, and then turned into a held
    // text by TPictureText::FromBytes.
    image.save(&stream, "PNG");
    return TPictureText::FromBytes(png);
}

void TFormCadastroEmpresa::mostrarImagem(TImage *AImage, const QString &AText)
{
    // An empty held text means getById set nothing for this picture, so nothing is drawn.
    if (AText.isEmpty())
        return;
    // A stored text that is no picture is left alone: the area keeps what it showed.
    QImage image;
    if (image.loadFromData(TPictureText::ToBytes(AText)))
        AImage->setBitmap(image);
}

// Opens a dialog filtered to jpg, jpeg and png files. A cancelled dialog (empty name), or a file
// that TAppUtils::ChosenPicture cannot turn into an image, leaves both the area and the flag
// untouched. Only a loaded image clears the removal flag, so a picture chosen after a removal is
// sent in place of the removal.
void TFormCadastroEmpresa::escolherImagem(TImage *AImage, bool &ARemovida)
{
    const QString fileName
        = TFileDialogs::Current().OpenFileName(this,
                                               QString(),
                                               QString(),
                                               QStringLiteral("Arquivos de Imagem (*.jpg *.jpeg "
                                                              "*.png)"));
    if (fileName.isEmpty())
        return;
    const QImage image = TAppUtils::ChosenPicture(fileName);
    if (image.isNull())
        return;
    AImage->setBitmap(image);
    ARemovida = false;
}

void TFormCadastroEmpresa::ImageLogoClick(QObject *Sender)
{
    (void)Sender;
    // A company only viewed keeps the pictures stored.
    if (IsReadOnly())
        return;
    // The presenter's flag is passed by reference so that escolherImagem can reset it when a
    // picture is loaded.
    escolherImagem(ImageLogo, presenter().RemoverLogo);
}

void TFormCadastroEmpresa::ImageLayoutCartaoDescontoClick(QObject *Sender)
{
    (void)Sender;
    if (IsReadOnly())
        return;
    escolherImagem(ImageLayoutCartaoDesconto, presenter().RemoverLayoutCartaoDesconto);
}

// Clears the area and sets the flag. At save, textoDaImagem then returns empty and PostService
// sends the logo empty instead of keeping the stored one.
void TFormCadastroEmpresa::SpeedButtonRemoverLogoClick(QObject *Sender)
{
    (void)Sender;
    if (IsReadOnly())
        return;
    ImageLogo->clear();
    presenter().RemoverLogo = true;
}

void TFormCadastroEmpresa::SpeedButtonLayoutCartaoDescontoClick(QObject *Sender)
{
    (void)Sender;
    if (IsReadOnly())
        return;
    ImageLayoutCartaoDesconto->clear();
    presenter().RemoverLayoutCartaoDesconto = true;
}

// The edit, not the panel, holds the bound value, so each pick on the panel is copied into the
// edit as hex.
void TFormCadastroEmpresa::ColorPanelCorTelaInicialChange(QObject *Sender)
{
    (void)Sender;
    EditCorTelaInicial->setText(TThemeApp::AlphaColorToHex(ColorPanelCorTelaInicial->color()));
}

void TFormCadastroEmpresa::ColorPanelCorBarraChange(QObject *Sender)
{
    (void)Sender;
    EditCorBarra->setText(TThemeApp::AlphaColorToHex(ColorPanelCorBarra->color()));
}

// Passes its own address so that normalizarCor can re-attach this same handler after it writes the
// edit.
void TFormCadastroEmpresa::EditCorTelaInicialChange(QObject *Sender)
{
    (void)Sender;
    normalizarCor(EditCorTelaInicial,
                  ColorPanelCorTelaInicial,
                  ColorButtonCorTelaInicial,
                  &TFormCadastroEmpresa::EditCorTelaInicialChange);
}

void TFormCadastroEmpresa::EditCorBarraChange(QObject *Sender)
{
    (void)Sender;
    normalizarCor(EditCorBarra,
                  ColorPanelCorBarra,
                  ColorButtonCorBarra,
                  &TFormCadastroEmpresa::EditCorBarraChange);
}

// Worked cases: "#1d144b" loses its '#' and becomes "1D144B", while "FF1D144B" (8 characters)
// keeps its last six, "1D144B". A text that HexToAlphaColor rejects with EConvertError gives
// CorPadrao.
QString TFormCadastroEmpresa::NormalizarCor(const QString &AText)
{
    QString text = AText;
    text.remove(QLatin1Char('#'));
    // Both the length test and the cut use the trimmed text, so surrounding spaces never count
    // toward the six.
    if (text.trimmed().length() > 6)
        text = text.trimmed().right(6);
    try {
        // Called only to test the text: the result is dropped, and only EConvertError is caught,
        // so any other exception passes out.
        TThemeApp::HexToAlphaColor(text);
    } catch (const EConvertError &) {
        return CorPadrao;
    }
    return text.toUpper();
}

void TFormCadastroEmpresa::normalizarCor(TEdit *AEdit,
                                         TColorPanel *APanel,
                                         TColorButton *ASample,
                                         void (TFormCadastroEmpresa::*AHandler)(QObject *))
{
    // The handler is off while the edit is written, so the text is normalised once.
    AEdit->OnChange = nullptr;
    // Normalised before the panel is set, so the conversion below works on a text that
    // NormalizarCor has already checked, or on CorPadrao.
    const QString text = NormalizarCor(AEdit->text());
    APanel->setColor(TThemeApp::HexToAlphaColor(text));
    // The edit is rewritten only when normalising changed the text; for example, typing "#abc123"
    // becomes "ABC123".
    if (AEdit->text() != text)
        AEdit->setText(text);
    // The sample takes the panel's colour rather than the text, so the two always show the same
    // value.
    ASample->setColor(APanel->color());
    // Re-attached as a new lambda calling AHandler, the same shape the constructor installs.
    AEdit->OnChange = [this, AHandler](QObject *Sender) { (this->*AHandler)(Sender); };
}
