/*
 * Builds the application's message box: a frameless, translucent, modal dialog that covers the
 * screen's work area with a half-opaque layer and centres a dialog rectangle on it. The rectangle
 * has a title strip with one faint sign picture, the message text, and a button bar holding the
 * log line and the OK or SIM/NÃO buttons. Callers chain MessageType, FileLog, Message and
 * TitleForm, then call Execute. The order matters: MessageType hides the log line, so FileLog must
 * come after it. Message sizes the dialog from the window's height at that moment, which is before
 * Execute resizes the window. Closing the dialog without a button gives a fixed answer for each
 * kind.
 */
#include "App.Lib.Message.Form.h"

#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"

#include "Image.h"
#include "Label.h"
#include "Layouts.h"
#include "SpeedButton.h"
#include "StyleIcons.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// The form's design size, whose height is what the dialog's growth rule measures.
constexpr QSize DesignSize(640, 480);
// This is the dialog rectangle's starting size. Message changes only its height, and every dialog
// keeps the width of 550.
constexpr int DialogWidth = 550;
constexpr int DialogHeight = 300;
// Message subtracts both bar heights from the dialog height to get the room left for the text.
// Starting at 300, that room is 300 - 153 - 50 = 97.
constexpr int TitleBarHeight = 153;
constexpr int ButtonBarHeight = 50;
constexpr int MessageMargin = 5;
// The dialog's growth rule divides by this.
constexpr double GrowthDivisor = 1.7;

QImage signPicture(char16_t glyph)
{
    // The pictures are drawn at 458 x 458 and shown at 103 x 103.
    return GlyphPixmap(glyph, 458, TAlphaColors::White).toImage();
}

// Returns the primary screen's available geometry. With no screen, it returns the design size at
// the origin, so Message's cap and coverWorkArea still get a rectangle.
QRect messageWorkArea()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(QPoint(0, 0), DesignSize);
}

// All three signs get the same place in the title strip. Hit testing is off, so they take no
// clicks. MessageType shows the one that matches the kind.
TImage *makeSign(TRectangle *parent, const QString &name, char16_t glyph)
{
    auto *image = new TImage(parent, name);
    image->setGeometry(439, 25, 103, 103);
    image->setMargins(8, 25, 8, 25);
    image->setOpacity(0.1);
    image->setBitmap(signPicture(glyph));
    image->setHitTest(false);
    return image;
}

// Buttons are right-aligned and 80 x 45. The modal result a button carries is what Execute passes
// on unchanged for mrOk, mrYes and mrNo.
TSpeedButton *makeMessageButton(TLayout *parent,
                                const QString &name,
                                const QString &text,
                                const QString &style,
                                int modalResult)
{
    auto *button = new TSpeedButton(parent, name);
    button->setSize(80, 45);
    button->setAlign(TAlignLayout::Right);
    button->setMargins(0, 0, 5, 5);
    button->setText(text);
    button->setStyleLookup(style);
    button->setModalResult(modalResult);
    return button;
}

} // namespace

// mtSuccess breaks out of the switch to the last return, so success is titled "Informação". So is
// any value outside the four cases.
QString MessageTypeTitle(TMessageType kind)
{
    switch (kind) {
    case TMessageType::mtInformation:
        return QStringLiteral("Aviso");
    case TMessageType::mtQuestion:
        return QStringLiteral("Confirmação");
    case TMessageType::mtError:
        return QStringLiteral("Erro");
    case TMessageType::mtSuccess:
        break;
    }
    return QStringLiteral("Informação");
}

std::unique_ptr<TFormMessage> TFormMessage::New()
{
    return std::unique_ptr<TFormMessage>(new TFormMessage);
}

// The dialog has no parent. New hands it to the caller inside a unique_ptr, and the caller's
// pointer alone decides when it is freed.
TFormMessage::TFormMessage()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormMessage"));
    setWindowTitle(QStringLiteral("Mensagem"));
    // The window is translucent, so only RectangleBackground's half-opaque fill dims what lies
    // behind it.
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    InstallAlignLayout(this);
    // The window starts at the design size. Message reads height() before Execute enlarges the
    // window, so its growth rule sees 480 unless the caller has resized the window.
    resize(DesignSize);

    LayoutPrincipal = new TLayout(this, QStringLiteral("LayoutPrincipal"));
    LayoutPrincipal->setAlign(TAlignLayout::Client);

    RectangleBackground = new TRectangle(LayoutPrincipal, QStringLiteral("RectangleBackground"));
    // This layer fills the whole window at opacity 0.5 and is painted in the background colour
    // around the centred dialog.
    RectangleBackground->setAlign(TAlignLayout::Contents);
    RectangleBackground->setOpacity(0.5);
    RectangleBackground->setStrokeColor(TAlphaColors::Null);

    RectangleDialog = new TRectangle(LayoutPrincipal, QStringLiteral("RectangleDialog"));
    RectangleDialog->setSize(DialogWidth, DialogHeight);
    RectangleDialog->setAlign(TAlignLayout::Center);
    RectangleDialog->setRadius(5, 5);
    // Only the top corners are rounded; the bottom corners of the button bar stay square.
    RectangleDialog->setCorners(TCorners(TCorner::TopLeft) | TCorner::TopRight);
    RectangleDialog->setStrokeColor(TAlphaColors::Null);

    RectangleTitleBar = new TRectangle(RectangleDialog, QStringLiteral("RectangleTitleBar"));
    RectangleTitleBar->setHeight(TitleBarHeight);
    RectangleTitleBar->setAlign(TAlignLayout::Top);
    RectangleTitleBar->setRadius(5, 5);
    RectangleTitleBar->setCorners(TCorners(TCorner::TopLeft) | TCorner::TopRight);
    RectangleTitleBar->setStrokeColor(TAlphaColors::Null);

    LayoutMessage = new TLayout(RectangleDialog, QStringLiteral("LayoutMessage"));
    LayoutMessage->setAlign(TAlignLayout::Client);

    Layout2 = new TLayout(RectangleDialog, QStringLiteral("Layout2"));
    Layout2->setHeight(ButtonBarHeight);
    Layout2->setAlign(TAlignLayout::Bottom);

    LabelTituloBarra = new TLabel(RectangleTitleBar, QStringLiteral("LabelTituloBarra"));
    LabelTituloBarra->setSize(387, 50);
    LabelTituloBarra->setAlign(TAlignLayout::Center);
    LabelTituloBarra->setMargins(20, 0, 0, 0);
    LabelTituloBarra->setHorzAlign(TTextAlign::Center);

    ImageInformacao = makeSign(RectangleTitleBar, QStringLiteral("ImageInformacao"), TGlyph::Info);
    ImageErro = makeSign(RectangleTitleBar, QStringLiteral("ImageErro"), TGlyph::Error);
    ImageConfirmacao
        = makeSign(RectangleTitleBar, QStringLiteral("ImageConfirmacao"), TGlyph::Help);

    LabelTitleForm = new TLabel(RectangleTitleBar, QStringLiteral("LabelTitleForm"));
    LabelTitleForm->setHeight(17);
    LabelTitleForm->setAlign(TAlignLayout::Bottom);
    LabelTitleForm->setMargins(5, 0, 0, 5);

    LabelMensagem = new TLabel(LayoutMessage, QStringLiteral("LabelMensagem"));
    LabelMensagem->setAlign(TAlignLayout::Client);
    LabelMensagem->setMargins(MessageMargin, MessageMargin, MessageMargin, MessageMargin);
    LabelMensagem->setHorzAlign(TTextAlign::Center);
    LabelMensagem->setWordWrap(true);

    LabelFileLog = new TLabel(Layout2, QStringLiteral("LabelFileLog"));
    LabelFileLog->setWidth(268);
    LabelFileLog->setAlign(TAlignLayout::Left);
    LabelFileLog->setMargins(5, 5, 0, 5);
    LabelFileLog->setVertAlign(TTextAlign::Trailing);
    LabelFileLog->setWordWrap(true);

    // Right-aligned in creation order: OK at the right end, then NÃO, then SIM.
    SpeedButtonOK = makeMessageButton(Layout2,
                                      QStringLiteral("SpeedButtonOK"),
                                      QStringLiteral("OK"),
                                      QStringLiteral("donetoolbutton"),
                                      mrOk);
    SpeedButtonNao = makeMessageButton(Layout2,
                                       QStringLiteral("SpeedButtonNao"),
                                       QStringLiteral("NÃO"),
                                       QStringLiteral("toolbutton"),
                                       mrNo);
    SpeedButtonSim = makeMessageButton(Layout2,
                                       QStringLiteral("SpeedButtonSim"),
                                       QStringLiteral("SIM"),
                                       QStringLiteral("toolbutton"),
                                       mrYes);

    // Runs after every control exists, because ApplyThemeApp touches all the labels and buttons.
    // It also empties the screen-title line, so a message with no TitleForm call shows no "Tela:"
    // line.
    FormCreate();
}

TFormMessage::~TFormMessage() = default;

void TFormMessage::FormCreate()
{
    ApplyThemeApp();
    LabelTitleForm->setText(QString());
}

void TFormMessage::ApplyThemeApp()
{
    const TThemeApp &theme = TThemeApp::Instance();
    const TColorApp &color = theme.ColorApp();
    const TFontApp &fonts = theme.FontApp();

    // The font is taken by value, so each label gets its own resized copy and the theme's fonts
    // are left unchanged.
    const auto styleLabel = [](TLabel *label, TAlphaColor fontColor, QFont font, double size) {
        SetFontSize(font, size);
        label->setTextFont(font);
        label->setFontColor(fontColor);
    };
    styleLabel(LabelTituloBarra, color.SecondaryColor, fonts.TertiaryFont(), 28);
    styleLabel(LabelMensagem, color.TextPrimaryColor, fonts.SecondaryFont(), 16);
    styleLabel(LabelFileLog, color.TextPrimaryColor, fonts.SecondaryFont(), 8);
    QFont boldSecondary = fonts.SecondaryFont();
    boldSecondary.setBold(true);
    styleLabel(LabelTitleForm, color.TextPrimaryColor, boldSecondary, 14);
    // All three buttons share the tertiary font at size 14, even the ones the message kind hides.
    for (TSpeedButton *button : { SpeedButtonOK, SpeedButtonNao, SpeedButtonSim }) {
        QFont font = fonts.TertiaryFont();
        SetFontSize(font, 14);
        button->setTextFont(font);
        button->setFontColor(color.TextPrimaryColor);
    }
    RectangleDialog->setFillColor(color.BackgroundColor);
    RectangleTitleBar->setFillColor(color.PrimaryColor);
    RectangleBackground->setFillColor(color.BackgroundColor);
}

TFormMessage &TFormMessage::MessageType(TMessageType value)
{
    // closedResult reads this value to decide what closing without a button means.
    m_messageType = value;
    // Whatever the log line held is hidden here. A FileLog call made before MessageType would
    // therefore show nothing.
    LabelFileLog->hide();

    // A question shows SIM and NÃO; every other kind shows only OK.
    const bool question = value == TMessageType::mtQuestion;
    SpeedButtonOK->setVisible(!question);
    SpeedButtonSim->setVisible(question);
    SpeedButtonNao->setVisible(question);

    ImageConfirmacao->setVisible(question);
    ImageInformacao->setVisible(value == TMessageType::mtSuccess
                                || value == TMessageType::mtInformation);
    ImageErro->setVisible(value == TMessageType::mtError);

    const TColorApp &color = TThemeApp::Instance().ColorApp();
    RectangleDialog->setStrokeColor(color.SecondaryColor);
    LabelTituloBarra->setText(MessageTypeTitle(value));
    switch (value) {
    case TMessageType::mtInformation:
        RectangleTitleBar->setFillColor(color.MessageInformationColor);
        LabelTituloBarra->setFontColor(color.SecondaryColor);
        break;
    case TMessageType::mtQuestion:
        RectangleTitleBar->setFillColor(color.MessageQuestionColor);
        LabelTituloBarra->setFontColor(color.SecondaryColor);
        break;
    case TMessageType::mtError:
        RectangleTitleBar->setFillColor(color.MessageErrorColor);
        LabelTituloBarra->setFontColor(color.SecondaryColor);
        break;
    // Success is the only kind whose title text takes the primary colour instead of the secondary
    // one.
    case TMessageType::mtSuccess:
        RectangleTitleBar->setFillColor(color.MessageSuccessColor);
        LabelTituloBarra->setFontColor(color.PrimaryColor);
        break;
    }
    return *this;
}

TFormMessage &TFormMessage::FileLog(const QString &value)
{
    LabelFileLog->setText(value);
    // An empty log text hides the line, so the file-log label's width is left unused.
    LabelFileLog->setVisible(!value.isEmpty());
    return *this;
}

TFormMessage &TFormMessage::Message(const QString &value)
{
    LabelMensagem->setText(value);

    // The original measures the window's surface, not the text: the dialog grows by this rule
    // for short texts too.
    const int surface = height();
    const int layoutHeight = RectangleDialog->height() - TitleBarHeight - ButtonBarHeight;
    const int cap = int(messageWorkArea().height());
    // The result depends on the window's surface height and not on the text. Example: with surface
    // 480 and room 97, the dialog becomes int((300 + 480 - 97) / 1.7) = int(401.76) = 401.
    int dialog = RectangleDialog->height();
    if (surface > layoutHeight) {
        dialog = int((dialog + surface - layoutHeight) / GrowthDivisor);
        // Only a height above the cap is pulled back, and then it is set to 3 below the cap.
        if (dialog > cap)
            dialog = cap - 3;
    }
    // A text longer than the room the rule leaves would be cut off: the dialog grows further,
    // up to the same cap.
    const int needed
        = LabelMensagem->heightForWidth(DialogWidth - 2 * MessageMargin) + 2 * MessageMargin;
    // The text's wrapped height at the label's width (550 - 10) is compared with the room between
    // the bars. Example: dialog 401 leaves 198 of room; if the text needs 300, the dialog becomes
    // min(153 + 50 + 300, cap - 3) = 503.
    if (needed > dialog - TitleBarHeight - ButtonBarHeight)
        dialog = std::min(TitleBarHeight + ButtonBarHeight + needed, cap - 3);
    RectangleDialog->setHeight(dialog);
    return *this;
}

TFormMessage &TFormMessage::TitleForm(const QString &value)
{
    // An empty title clears the line instead of leaving "Tela: " showing on its own.
    LabelTitleForm->setText(value.isEmpty() ? QString() : QStringLiteral("Tela: ") + value);
    return *this;
}

// Makes the window cover the work area and then realigns every aligned child, so the layer fills
// the new size and the dialog stays centred.
void TFormMessage::coverWorkArea()
{
    const QRect area = messageWorkArea();
    // On a screen scale above 1.0, the window starts one pixel left of the work area.
    const int left = TAppUtils::GetScreenScale() > 1.0 ? -1 : 0;
    setGeometry(area.x() + left, area.y(), area.width(), area.height());
    RealignAll(this);
}

// exec blocks until done is called. Only the three button answers pass through as they are; any
// other result becomes closedResult.
int TFormMessage::Execute()
{
    coverWorkArea();
    const int result = exec();
    if (result == mrOk || result == mrYes || result == mrNo)
        return result;
    return closedResult();
}

int TFormMessage::dialogHeight() const
{
    return RectangleDialog->height();
}

// Closing without an answer means NÃO for a question and OK for every other kind.
int TFormMessage::closedResult() const
{
    return m_messageType == TMessageType::mtQuestion ? mrNo : mrOk;
}

// Escape or any other rejection ends the dialog with the same answer as closing it, instead of
// QDialog's usual rejected result.
void TFormMessage::reject()
{
    done(closedResult());
}
