/*
 * Builds the password-change dialog in code and handles its two buttons. The constructor lays a
 * dimming rectangle over the whole form, with a centred box inside it holding two masked edits, a
 * strength label, a message label and the CANCELAR and GRAVAR buttons, and it wires their events.
 * FormCreate resets the state and sizes the form to the work area. Typing in either edit hides the
 * message and re-rates EditSenha through the shared password rules. GRAVAR validates the texts,
 * saves the digest, sets FIsModifyPassword and closes; CANCELAR closes only after a confirmation,
 * so the flag stays false.
 */
#include "App.Lib.Form.TrocaSenha.h"

#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

namespace {

const QString CancelQuestion
    = QStringLiteral("QUESTION:Ao cancelar a troca de senha, você não poderá\r\nacessar o "
                     "sistema. Confirma a operação?");
const QString SuccessMessage = QStringLiteral("SUCCESSOperação realizada com sucesso.");

// Both edits share this shape: top-aligned, 40 high, 100 px side margins with 25 above, and masked
// characters.
TEdit *makePasswordEdit(TLayout *AParent, const QString &AName)
{
    auto *edit = new TEdit(AParent, AName);
    edit->setAlign(TAlignLayout::Top);
    edit->setHeight(40);
    edit->setMargins(100, 25, 100, 0);
    edit->setPassword(true);
    return edit;
}

// Only the size and text are set here; each caller aligns its button, CANCELAR to the left and
// GRAVAR to the right.
TSpeedButton *makeTrocaSenhaButton(TLayout *AParent, const QString &AName, const QString &AText)
{
    auto *button = new TSpeedButton(AParent, AName);
    button->setSize(120, 46);
    button->setText(AText);
    return button;
}

} // namespace

TFormTrocaSenha::TFormTrocaSenha(QWidget *AParent)
    : TFormBase(QStringLiteral("TFormTrocaSenha"), AParent)
{
    setWindowTitle(QStringLiteral("Troca de Senha"));
    // Over a dimmed screen: the form itself is see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    InstallAlignLayout(this);

    RectangleBackground = new TRectangle(this, QStringLiteral("RectangleBackground"));
    RectangleBackground->setAlign(TAlignLayout::Contents);
    RectangleBackground->setFillColor(TAlphaColors::Black);
    RectangleBackground->setStrokeColor(TAlphaColors::Null);
    // The half-opaque rectangle fills the form and dims what lies beneath it. ApplyThemeApp later
    // replaces its fill colour with the theme's tertiary colour and leaves the opacity set here
    // unchanged.
    RectangleBackground->setOpacity(0.5);

    RectangleDialog = new TRectangle(this, QStringLiteral("RectangleDialog"));
    // A fixed 550 × 325 box, centred whatever the size of the screen.
    RectangleDialog->setSize(550, 325);
    RectangleDialog->setAlign(TAlignLayout::Center);
    RectangleDialog->setStrokeColor(TAlphaColors::Null);

    RectangleTitleBar = new TRectangle(RectangleDialog, QStringLiteral("RectangleTitleBar"));
    RectangleTitleBar->setAlign(TAlignLayout::Top);
    RectangleTitleBar->setHeight(65);
    RectangleTitleBar->setStrokeColor(TAlphaColors::Null);
    Label1 = new TLabel(RectangleTitleBar, QStringLiteral("Label1"));
    Label1->setAlign(TAlignLayout::Client);
    Label1->setHorzAlign(TTextAlign::Center);
    Label1->setFontSize(25);
    Label1->setText(QStringLiteral("Troca de Senha"));

    LayoutButtons = new TLayout(RectangleDialog, QStringLiteral("LayoutButtons"));
    LayoutButtons->setAlign(TAlignLayout::Bottom);
    LayoutButtons->setHeight(56);
    SetPadding(LayoutButtons, QMargins(10, 0, 10, 10));
    SpeedButtonCancelar = makeTrocaSenhaButton(
        LayoutButtons, QStringLiteral("SpeedButtonCancelar"), QStringLiteral("CANCELAR"));
    SpeedButtonCancelar->setAlign(TAlignLayout::Left);
    SpeedButtonGravar = makeTrocaSenhaButton(
        LayoutButtons, QStringLiteral("SpeedButtonGravar"), QStringLiteral("GRAVAR"));
    SpeedButtonGravar->setAlign(TAlignLayout::Right);

    LayoutEdits = new TLayout(RectangleDialog, QStringLiteral("LayoutEdits"));
    LayoutEdits->setAlign(TAlignLayout::Client);
    EditSenha = makePasswordEdit(LayoutEdits, QStringLiteral("EditSenha"));
    PasswordEditButton1
        = EditSenha->addButton(TEditButtonKind::Password, QStringLiteral("PasswordEditButton1"));
    // Top-aligned in creation order: the password above its confirmation.
    EditConfirmacaoSenha = makePasswordEdit(LayoutEdits, QStringLiteral("EditConfirmacaoSenha"));
    PasswordEditButton2 = EditConfirmacaoSenha->addButton(TEditButtonKind::Password,
                                                          QStringLiteral("PasswordEditButton2"));
    // LabelMensagem starts hidden (see FormCreate) and is shown only by showMensagem, holding a
    // refusal or a failure text.
    LabelMensagem = new TLabel(LayoutEdits, QStringLiteral("LabelMensagem"));
    LabelMensagem->setAlign(TAlignLayout::Bottom);
    LabelMensagem->setHeight(22);
    LabelMensagem->setHorzAlign(TTextAlign::Center);
    LabelForcaSenha = new TLabel(LayoutEdits, QStringLiteral("LabelForcaSenha"));
    LabelForcaSenha->setAlign(TAlignLayout::Bottom);
    LabelForcaSenha->setHeight(22);
    LabelForcaSenha->setHorzAlign(TTextAlign::Center);
    LabelForcaSenha->setPosition(0, 0);

    for (TEdit *edit : { EditSenha, EditConfirmacaoSenha }) {
        // Both edits re-rate the password. Only EditSenha's text is scored, but editing the
        // confirmation also hides a refusal shown earlier.
        edit->OnChangeTracking = [this](QObject *) {
            TDravikHandleException::Guard([this] { EditSenhaChangeTracking(); });
        };
        edit->OnEnter = [edit](QObject *) { TAppUtils::EntraEdit(edit); };
        edit->OnExit = [edit](QObject *) { TAppUtils::SaiEdit(edit); };
    }
    // Unlike the other handlers, this one is not wrapped in Guard, because SpeedButtonGravarClick
    // catches its own failures and guards only its success step.
    SpeedButtonGravar->OnClick = [this](QObject *) { SpeedButtonGravarClick(); };
    SpeedButtonCancelar->OnClick = [this](QObject *) {
        TDravikHandleException::Guard([this] { SpeedButtonCancelarClick(); });
    };
}

void TFormTrocaSenha::FormCreate()
{
    TFormBase::FormCreate();
    // Part of the login: like the login window, it leaves the inactivity timer alone.
    IsInitializateApp();
    // The form spans the whole work area, so the dimming rectangle covers the screen around the
    // dialog.
    setGeometry(WorkAreaBounds());
    LabelMensagem->setVisible(false);
    LabelForcaSenha->setText(QString());
    // The flag is reset so that each new form starts as not changed until GRAVAR succeeds.
    FIsModifyPassword = false;
    TEditHelper::AddFloatingLabel(EditSenha, QStringLiteral("Senha"));
    TEditHelper::AddFloatingLabel(EditConfirmacaoSenha, QStringLiteral("Confirmação da Senha"));
}

// The label is cleared first so that an empty password leaves it blank instead of keeping the
// previous level. For example, "abc" scores 18 + 10 + 30 = 58 and shows "Fraca".
int TFormTrocaSenha::CalcularForcaSenha()
{
    LabelForcaSenha->setText(QString());
    const int pontos = ::CalcularForcaSenha(EditSenha->text());
    const TNivelForcaSenha nivel = NivelForcaSenha(pontos);
    if (!nivel.Texto.isEmpty()) {
        LabelForcaSenha->setText(nivel.Texto);
        LabelForcaSenha->setFontColor(nivel.Cor);
    }
    return pontos;
}

void TFormTrocaSenha::EditSenhaChangeTracking()
{
    // Any edit hides the message, so a message on screen always refers to the texts as they were
    // at the last GRAVAR.
    LabelMensagem->setVisible(false);
    CalcularForcaSenha();
}

void TFormTrocaSenha::showMensagem(const QString &AText)
{
    LabelMensagem->setText(AText);
    LabelMensagem->setVisible(true);
}

void TFormTrocaSenha::SpeedButtonGravarClick()
{
    // Refusals and the back end's failures stay in the dialog; only the success is a message.
    try {
        // Validation runs before the busy sign is created, so a refusal never makes the button
        // unavailable.
        const QString refusal = ValidarTrocaSenha(EditSenha->text(), EditConfirmacaoSenha->text());
        if (!refusal.isEmpty()) {
            showMensagem(refusal);
            return;
        }
        // Sent on a worker: "Gravar" is not offered again until the reply is in.
        const TBusySign busy(*this, { SpeedButtonGravar });
        // The typed text is passed as it stands; ModificarSenha trims and hashes it, which matches
        // the text the check just rated.
        ModificarSenha(FIdUsuario, EditSenha->text());
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        // A refusal from the back end or any other failure is shown as text in the dialog rather
        // than as a separate message, and the dialog stays open.
        showMensagem(TDravikHandleException::MessageOf(std::current_exception()));
        return;
    }
    // The flag is set before close(), so it is already true when closing ends the modal wait and
    // the login window reads IsModifyPassword.
    TDravikHandleException::Guard([this] {
        TAppUtils::MessageSystem(SuccessMessage);
        FIsModifyPassword = true;
        close();
    });
}

void TFormTrocaSenha::SpeedButtonCancelarClick()
{
    // Any answer other than mrYes keeps the dialog open; closing here leaves FIsModifyPassword
    // false.
    if (TAppUtils::MessageSystem(CancelQuestion) == mrYes)
        close();
}

void TFormTrocaSenha::ApplyThemeApp()
{
    TFormBase::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    const TColorApp &color = theme.ColorApp();
    const TFontApp &fonts = theme.FontApp();
    // The form is see-through: only its rectangles paint.
    setAutoFillBackground(false);
    RectangleTitleBar->setFillColor(color.PrimaryColor);
    RectangleBackground->setFillColor(color.TertiaryColor);
    RectangleDialog->setFillColor(color.BackgroundColor2);
    Label1->setTextFont(fonts.TertiaryFont());
    Label1->setFontSize(25);
    Label1->setFontBold(true);
    Label1->setFontColor(color.TextSecondaryColor);
    // Both labels start in the error colour; on the next rating, CalcularForcaSenha replaces the
    // strength label's colour with the colour of the level.
    for (TLabel *label : { LabelMensagem, LabelForcaSenha }) {
        label->setTextFont(fonts.TertiaryFont());
        label->setFontBold(true);
        label->setFontColor(color.MessageErrorColor);
    }
    for (TEdit *edit : { EditSenha, EditConfirmacaoSenha }) {
        edit->setTextFont(fonts.PrimaryFont());
        edit->setFontColor(color.TextPrimaryColor);
    }
    for (TSpeedButton *button : { SpeedButtonCancelar, SpeedButtonGravar }) {
        button->setTextFont(fonts.PrimaryFont());
        button->setFontSize(14);
        // Bold is applied through a copy of the button's current font, which keeps the family and
        // size set just above.
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
        button->setFontColor(color.PrimaryColor);
    }
}
