/*
 * Builds the login window in code and drives its two steps, each run on a worker through aguardar.
 * The password is digested and sent with the login to a login presenter. Then the chosen company's
 * id is set on the connection, and the window closes as logged in. aguardar numbers each attempt
 * and holds a busy sign, so a reply after a cancel or a newer attempt is dropped. logado routes a
 * login's outcome to a message, to the password change for status 422, or to the company step. The
 * combo keeps a placeholder at index 0, so combo item i + 1 is row i of m_empresas.
 */
#include "App.Form.Login.h"

#include "AniIndicator.h"
#include "App.Lib.Application.h"
#include "App.Lib.BusyIndicator.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.Form.TrocaSenha.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.RectanglePrincipal.h"
#include "App.Lib.Service.Connection.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.Login.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.Utils.h"
#include "ComboBox.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Image.h"
#include "Label.h"
#include "Layouts.h"
#include "Shapes.h"
#include "StyleIcons.h"

#include <QPointer>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Always combo item 0; RectangleAcessarClick rejects index 0, so this entry can never be accepted
// as a company.
const QString SelecioneEmpresa = QStringLiteral("SELECIONE UMA EMPRESA");
const QString EmpresaWarning
    = QStringLiteral("WARNING:Selecione uma empresa para acessar o sistema.");
const QString OutroUsuarioWarning
    = QStringLiteral("WARNING:Logue com o usuário utilizado anteriormente e efetue o logout\r\n"
                     "para logar com um novo usuário.");
const QString NovaSenhaWarning
    = QStringLiteral("WARNING:Digite a nova senha para acessar o sistema.");
// Compared with the presenter's StatusCode() in logado to choose the password change over a plain
// error message.
constexpr int StatusTrocaSenha = 422;

QStringList linesOf(const QString &AText)
{
    // Static, so the pattern is built once; CRLF is tried first, so a CRLF pair counts as one
    // break and does not leave an empty line between CR and LF.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    // Example: "a\r\nb\r\n" splits into "a", "b", "" and leaves as "a", "b"; "a\n\n" gives "a",
    // "", "" and only the last empty line is dropped.
    QStringList lines = AText.split(lineBreak);
    // A text ending in a line break has no empty last line.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

TEdit *makeLoginEdit(TLayout *AParent, const QString &AName)
{
    // Shared shape of both credential edits; the caller sets the position that orders them inside
    // LayoutLogin.
    auto *edit = new TEdit(AParent, AName);
    edit->setAlign(TAlignLayout::Top);
    edit->setHeight(45);
    edit->setMargins(60, 30, 60, 0);
    edit->setTextAlign(TTextAlign::Center);
    return edit;
}

// A rectangle that acts as a button, with its caption.
TRectangle *makeButton(QWidget *AParent,
                       const QString &AName,
                       TLabel *&ALabel,
                       const QString &ALabelName,
                       const QString &ACaption)
{
    // ALabel hands the caption label back to the caller, which stores it in its own member; the
    // label fills the rectangle.
    auto *rectangle = new TRectangle(AParent, AName);
    rectangle->setAlign(TAlignLayout::Top);
    rectangle->setHeight(45);
    rectangle->setRadius(5, 5);
    rectangle->setStrokeColor(TAlphaColors::Null);
    rectangle->setCursor(Qt::PointingHandCursor);
    ALabel = new TLabel(rectangle, ALabelName);
    ALabel->setAlign(TAlignLayout::Client);
    ALabel->setHorzAlign(TTextAlign::Center);
    ALabel->setText(ACaption);
    return rectangle;
}

} // namespace

// Example: "Erro\r\nTroque a senha\r\nID42" has "ID42" as its third line; the first "ID" is
// removed, leaving "42", so 42 is returned. Text left over that TryStrToInt64 rejects also gives
// 0.
std::int64_t IdUsuarioTrocaSenha(const QString &AMessage)
{
    const QStringList lines = linesOf(AMessage);
    if (lines.size() < 3)
        return 0;
    QString line = lines.at(2);
    const qsizetype at = line.indexOf(QStringLiteral("ID"));
    if (at >= 0)
        line.remove(at, 2);
    std::int64_t id = 0;
    return TryStrToInt64(line, id) ? id : 0;
}

// Lines are always rejoined with CRLF, whatever breaks the text used, and a trailing break dropped
// by linesOf is not restored; with fewer than three lines only the breaks change.
QString MensagemTrocaSenha(const QString &AMessage)
{
    QStringList lines = linesOf(AMessage);
    if (lines.size() >= 3)
        lines.removeAt(2);
    return lines.join(QStringLiteral("\r\n"));
}

TFormLogin::TFormLogin(QWidget *AParent)
    : TFormBase(QStringLiteral("TFormLogin"), AParent)
{
    setWindowTitle(QStringLiteral("Login"));
    resize(900, 540);
    InstallAlignLayout(this);

    RectanglePrincipal = NewRectanglePrincipal(this);

    // The left panel: the logo and the version.
    Layout2 = new TLayout(RectanglePrincipal, QStringLiteral("Layout2"));
    Layout2->setAlign(TAlignLayout::Left);
    Layout2->setWidth(350);
    Rectangle2 = new TRectangle(Layout2, QStringLiteral("Rectangle2"));
    Rectangle2->setAlign(TAlignLayout::Client);
    Rectangle2->setStrokeColor(TAlphaColors::Null);
    LabelVersionSystem = new TLabel(Rectangle2, QStringLiteral("LabelVersionSystem"));
    LabelVersionSystem->setAlign(TAlignLayout::Bottom);
    LabelVersionSystem->setHeight(30);
    LabelVersionSystem->setHorzAlign(TTextAlign::Center);
    Image1 = new TImage(Rectangle2, QStringLiteral("Image1"));
    Image1->setAlign(TAlignLayout::Center);
    Image1->setSize(260, 120);
    Image1->setHitTest(false);

    // The right part: cancel at the top, then the login block.
    Layout3 = new TLayout(RectanglePrincipal, QStringLiteral("Layout3"));
    Layout3->setAlign(TAlignLayout::Client);
    Rectangle3 = new TRectangle(Layout3, QStringLiteral("Rectangle3"));
    Rectangle3->setAlign(TAlignLayout::Client);
    Rectangle3->setStrokeColor(TAlphaColors::Null);
    Layout10 = new TLayout(Rectangle3, QStringLiteral("Layout10"));
    Layout10->setAlign(TAlignLayout::Top);
    Layout10->setHeight(40);
    RectangleCancelar = new TRectangle(Layout10, QStringLiteral("RectangleCancelar"));
    RectangleCancelar->setAlign(TAlignLayout::Right);
    RectangleCancelar->setWidth(40);
    RectangleCancelar->setStrokeColor(TAlphaColors::Null);
    RectangleCancelar->setFillColor(TAlphaColors::Null);
    RectangleCancelar->setCursor(Qt::PointingHandCursor);
    Image3 = new TImage(RectangleCancelar, QStringLiteral("Image3"));
    Image3->setAlign(TAlignLayout::Client);
    Image3->setMargins(8, 8, 8, 8);
    Image3->setBitmap(GlyphPixmap(TGlyph::Close, 48, 0xFF808080).toImage());

    Rectangle1 = new TRectangle(Rectangle3, QStringLiteral("Rectangle1"));
    Rectangle1->setAlign(TAlignLayout::Client);
    Rectangle1->setStrokeColor(TAlphaColors::Null);
    SetPadding(Rectangle1, QMargins(70, 20, 70, 20));

    LayoutLogin = new TLayout(Rectangle1, QStringLiteral("LayoutLogin"));
    LayoutLogin->setAlign(TAlignLayout::Top);
    LayoutLogin->setHeight(249);
    // Among top-aligned siblings the Y positions set the stacking order: LayoutLogin at 0 above
    // Layout8 at 300, and inside it login, password, then the button.
    LayoutLogin->setPositionY(0);
    EditLogin = makeLoginEdit(LayoutLogin, QStringLiteral("EditLogin"));
    EditLogin->setPositionY(0);
    EditSenha = makeLoginEdit(LayoutLogin, QStringLiteral("EditSenha"));
    EditSenha->setPassword(true);
    EditSenha->setPositionY(100);
    RectangleLogar = makeButton(LayoutLogin,
                                QStringLiteral("RectangleLogar"),
                                LabelButtonLogar,
                                QStringLiteral("LabelButtonLogar"),
                                QStringLiteral("Logar"));
    RectangleLogar->setMargins(60, 40, 60, 0);
    RectangleLogar->setPositionY(200);

    Layout8 = new TLayout(Rectangle1, QStringLiteral("Layout8"));
    Layout8->setAlign(TAlignLayout::Top);
    Layout8->setHeight(130);
    Layout8->setPositionY(300);
    RectangleEmpresa = new TRectangle(Layout8, QStringLiteral("RectangleEmpresa"));
    RectangleEmpresa->setAlign(TAlignLayout::Center);
    RectangleEmpresa->setSize(290, 120);
    RectangleEmpresa->setStrokeColor(TAlphaColors::Null);
    RectangleEmpresa->setFillColor(0xFF313842);
    RectangleEmpresa->setRadius(5, 5);
    SetPadding(RectangleEmpresa, QMargins(10, 5, 10, 5));
    // Starts disabled; logado enables it and disables LayoutLogin only after a login returns
    // companies, so the two steps are not offered together.
    RectangleEmpresa->setEnabled(false);
    Label1 = new TLabel(RectangleEmpresa, QStringLiteral("Label1"));
    Label1->setAlign(TAlignLayout::Top);
    Label1->setHeight(25);
    Label1->setPositionY(0);
    Label1->setText(QStringLiteral("Empresa"));
    ComboBoxEmpresa = new TComboBox(RectangleEmpresa, QStringLiteral("ComboBoxEmpresa"));
    ComboBoxEmpresa->setAlign(TAlignLayout::Top);
    ComboBoxEmpresa->setHeight(35);
    ComboBoxEmpresa->setPositionY(30);
    RectangleAcessar = makeButton(RectangleEmpresa,
                                  QStringLiteral("RectangleAcessar"),
                                  Label2,
                                  QStringLiteral("Label2"),
                                  QStringLiteral("Acessar"));
    RectangleAcessar->setHeight(40);
    RectangleAcessar->setMargins(0, 5, 0, 0);
    RectangleAcessar->setPositionY(80);

    // Hidden and disabled until ShowBusyIndicator shows it through ShowBusyIndicatorOf.
    AniIndicatorLoading = new TAniIndicator(Rectangle1, QStringLiteral("AniIndicatorLoading"));
    AniIndicatorLoading->setAlign(TAlignLayout::Center);
    AniIndicatorLoading->setEnabled(false);
    AniIndicatorLoading->setVisible(false);

    EditLogin->OnEnter = [this](QObject *) { TAppUtils::EntraEdit(EditLogin); };
    EditLogin->OnExit = [this](QObject *) { TAppUtils::SaiEdit(EditLogin); };
    EditSenha->OnEnter = [this](QObject *) { TAppUtils::EntraEdit(EditSenha); };
    EditSenha->OnExit = [this](QObject *) { TAppUtils::SaiEdit(EditSenha); };
    // Enter in the login goes on to the password.
    EditLogin->OnKeyDown = [this](QObject *, int &AKey, QChar &, Qt::KeyboardModifiers) {
        if (AKey == vkReturn) {
            // Setting the key to 0 consumes Enter so the edit does not handle it further.
            AKey = 0;
            EditSenha->setFocus(Qt::TabFocusReason);
        }
    };
    EditSenha->OnKeyDown = [this](QObject *, int &AKey, QChar &, Qt::KeyboardModifiers) {
        // Runs under the same Guard as the button clicks, since Enter can start a login.
        TDravikHandleException::Guard([this, &AKey] { EditSenhaKeyDown(AKey); });
    };
    RectangleLogar->OnClick
        = [this](QObject *) { TDravikHandleException::Guard([this] { RectangleLogarClick(); }); };
    RectangleAcessar->OnClick
        = [this](QObject *) { TDravikHandleException::Guard([this] { RectangleAcessarClick(); }); };
    // Cancel and its image both call the handler directly, without Guard.
    RectangleCancelar->OnClick = [this](QObject *) { RectangleCancelarClick(); };
    Image3->OnClick = [this](QObject *) { RectangleCancelarClick(); };
}

TFormLogin::~TFormLogin()
{
    // The user who just logged in (or the one locked out) starts the inactivity count afresh.
    EndInitializateApp();
    // FindInstance may return null, so this runs only when an application instance exists.
    if (TApplicationZunta *application = TApplicationZunta::FindInstance()) {
        application->IsBloqueio = true;
        application->TimerEnable(true, false);
    }
}

void TFormLogin::FormCreate()
{
    TFormBase::FormCreate();
    const QRect area = WorkArea();
    // Centres the window in the work area; example: a 1920x1040 area at 0,0 and a 900x540 window
    // give the position 510,250.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    IsInitializateApp();
    // Reset on each creation, so IsLogado and IsCancelaLogin report only this run.
    FLogado = false;
    FCancelaLogin = false;
    FIdUsuarioLogado = 0;
    TEditHelper::AddFloatingLabel(EditLogin, QStringLiteral("E-mail/Login"));
    TEditHelper::AddFloatingLabel(EditSenha, QStringLiteral("Senha"));
    TApplicationZunta::GetInstance().TimerEnable(false, true);
}

void TFormLogin::showEvent(QShowEvent *AEvent)
{
    TFormBase::showEvent(AEvent);
    LabelVersionSystem->setText(TApplicationZunta::GetInstance().Version());
    EditLogin->setFocus(Qt::OtherFocusReason);
    // The window is not active yet: the focus arrives with its activation, which runs no enter
    // handler, so the caption is moved above the edit here.
    TAppUtils::EntraEdit(EditLogin);
}

void TFormLogin::EditSenhaKeyDown(int &AKey)
{
    if (AKey != vkReturn)
        return;
    // Enter is consumed even when a field is empty; a login starts only when both are filled.
    AKey = 0;
    if (!EditLogin->text().isEmpty() && !EditSenha->text().isEmpty())
        RectangleLogarClick();
}

void TFormLogin::RectangleLogarClick()
{
    // Blocks a second submit while a read is running or once the company step has taken over.
    if (!LayoutLogin->isEnabled() || IsAguardando())
        return;
    try {
        // Set on the main thread before the worker starts, so the worker's login call runs after
        // the reset.
        TServiceConnection::GetInstance().SetIdEmpresa(0);
        // Read through on the worker; let go with the attempt, on the main thread.
        std::shared_ptr<TLoginPresenter> presenter = TBasePresenter::Create<TLoginPresenter>();
        const QString login = EditLogin->text();
        // The same digest as the password change sends, so that a changed password logs in.
        const QString senha = DigestSenha(EditSenha->text());
        // The worker fills this list and the done handler moves it out; both lambdas hold it by
        // shared pointer, so it lives across the thread hop.
        auto empresas = std::make_shared<TObjectList<TEmpresaDto>>();
        aguardar(
            { LayoutLogin },
            [presenter, login, senha, empresas] { *empresas = presenter->Logar(login, senha); },
            [this, presenter, empresas](std::exception_ptr AFalha) {
                logado(std::move(*empresas), presenter->StatusCode(), AFalha);
            });
    } catch (...) {
        // A failure while starting (digest, presenter, aguardar) ends like a worker failure, with
        // status 0, so it never opens the password change.
        logado({}, 0, std::current_exception());
    }
}

void TFormLogin::aguardar(std::initializer_list<QWidget *> AHeld,
                          std::function<void()> AWork,
                          std::function<void(std::exception_ptr)> ADone)
{
    // Example: attempt 3 starts, a cancel raises the count to 4, so attempt 3's reply finds 4 and
    // returns without touching the window.
    const int tentativa = ++m_tentativa;
    // While this is non-null IsAguardando is true, which blocks both buttons' handlers.
    m_espera = TBusySign::Kept(*this, AHeld);
    RunOnWorker(this,
                std::move(AWork),
                [this, tentativa, done = std::move(ADone)](std::exception_ptr AFalha) {
                    // Only while this attempt is still the window's.
                    if (m_tentativa != tentativa)
                        return;
                    // Released before done runs, so done may start the next wait: logado calls
                    // RectangleAcessarClick, which would return at once while IsAguardando holds.
                    m_espera.reset();
                    done(AFalha);
                });
}

void TFormLogin::logado(TObjectList<TEmpresaDto> AEmpresas,
                        int AStatusCode,
                        std::exception_ptr AFalha)
{
    // On failure LayoutLogin stays enabled, so the user can try again; focus goes back to the
    // login only when that edit is offered.
    if (AFalha) {
        const QString message = TDravikHandleException::MessageOf(AFalha);
        if (AStatusCode == StatusTrocaSenha)
            trocarSenha(message);
        else
            TAppUtils::MessageSystem(message);
        if (EditLogin->isEnabled() && EditLogin->isVisible())
            EditLogin->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A success with no companies changes nothing: the window stays on the credentials step.
    if (AEmpresas.empty())
        return;
    LayoutLogin->setEnabled(false);
    RectangleEmpresa->setEnabled(true);
    // Same-user mode skips the combo and goes straight to the company step.
    if (FIdUsuarioLogado != 0) {
        RectangleAcessarClick();
        return;
    }
    // Read before the move, since AEmpresas is empty afterwards.
    const bool single = AEmpresas.size() == 1;
    FillComboEmpresa(std::move(AEmpresas));
    if (single) {
        // Index 1 is the only company, after the placeholder.
        ComboBoxEmpresa->setItemIndex(1);
        RectangleAcessarClick();
    }
}

void TFormLogin::trocarSenha(const QString &AMessage)
{
    // The change window is freed when this returns, after its modal run; it gets id 0 when the
    // refusal's third line gives none.
    std::unique_ptr<TFormTrocaSenha> troca(TFormBase::Create<TFormTrocaSenha>());
    troca->SetIdUsuario(IdUsuarioTrocaSenha(AMessage));
    ExecuteModal(troca.get());
    // After a change the old password is cleared and the user is asked for the new one; otherwise
    // the refusal is shown without its id line.
    if (troca->IsModifyPassword()) {
        EditSenha->clear();
        TAppUtils::MessageSystem(NovaSenhaWarning);
    } else {
        TAppUtils::MessageSystem(MensagemTrocaSenha(AMessage));
    }
}

void TFormLogin::FillComboEmpresa(TObjectList<TEmpresaDto> AList)
{
    ComboBoxEmpresa->clear();
    // Replaced together with the combo's items, so the index mapping used by RectangleAcessarClick
    // stays in step.
    m_empresas = std::move(AList);
    ComboBoxEmpresa->addItem(SelecioneEmpresa);
    for (const auto &empresa : m_empresas)
        ComboBoxEmpresa->addItem(empresa->Empresa);
    ComboBoxEmpresa->setItemIndex(0);
}

void TFormLogin::RectangleAcessarClick()
{
    if (IsAguardando())
        return;
    std::int64_t idEmpresa = 0;
    try {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        if (FIdUsuarioLogado != 0) {
            const TUsuarioDto *usuario = application.UsuarioLogado();
            // No logged-in user, or a different one, ends here; the company id is never set.
            if (!usuario || usuario->Id != FIdUsuarioLogado) {
                TAppUtils::MessageSystem(OutroUsuarioWarning);
                return;
            }
            // The company chosen before stays; the token becomes that company's again.
            idEmpresa = application.EmpresaLogado().Id;
        } else {
            const int index = ComboBoxEmpresa->itemIndex();
            // Rejects an empty combo, the placeholder at 0, and any index past the list.
            if (ComboBoxEmpresa->count() == 0 || index <= 0 || index > int(m_empresas.size())) {
                TAppUtils::MessageSystem(EmpresaWarning);
                return;
            }
            // Combo index 1 maps to row 0; the bounds check above keeps index - 1 inside
            // m_empresas.
            const TEmpresaDto &empresa = *m_empresas[std::size_t(index - 1)];
            // The application's company is set on the main thread before the worker sets the
            // connection's.
            application.EmpresaLogado().Id = empresa.Id;
            application.EmpresaLogado().Empresa = empresa.Empresa;
            idEmpresa = empresa.Id;
        }
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        TAppUtils::MessageSystem(TDravikHandleException::MessageOf(std::current_exception()));
        return;
    }
    // The connection reads the company's token.
    aguardar(
        { RectangleEmpresa },
        [idEmpresa] { TServiceConnection::GetInstance().SetIdEmpresa(idEmpresa); },
        [this](std::exception_ptr AFalha) {
            if (AFalha) {
                TAppUtils::MessageSystem(TDravikHandleException::MessageOf(AFalha));
                return;
            }
            // Set only after the company step succeeded; on failure the window stays open with the
            // company block offered.
            FLogado = true;
            close();
        });
}

void TFormLogin::RectangleCancelarClick()
{
    // A read still running is dropped: its reply changes nothing here.
    ++m_tentativa;
    // Releasing the sign hides the busy state at once instead of waiting for the dropped reply.
    m_espera.reset();
    // Set before close, so the caller reads it once the modal run ends.
    FCancelaLogin = true;
    close();
}

void TFormLogin::ShowBusyIndicator(bool AShown)
{
    // Both overrides use the window's own indicator, created hidden in the constructor.
    ShowBusyIndicatorOf(AniIndicatorLoading, AShown);
}

bool TFormLogin::IsBusyIndicatorShown() const
{
    return IsBusyIndicatorOfShown(AniIndicatorLoading);
}

void TFormLogin::ApplyThemeApp()
{
    TFormBase::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    const TColorApp &color = theme.ColorApp();
    const TFontApp &fonts = theme.FontApp();
    RectanglePrincipal->setFillColor(color.BackgroundColor2);
    RectanglePrincipal->setStrokeColor(color.SecondaryColor);
    RectanglePrincipal->setStrokeThickness(1);
    Rectangle2->setFillColor(color.PrimaryColor);
    RectangleLogar->setFillColor(color.PrimaryColor);
    RectangleAcessar->setFillColor(color.SecondaryColor);
    Rectangle1->setFillColor(color.BackgroundColor2);
    Rectangle3->setFillColor(color.BackgroundColor2);
    // The two button captions and the company caption share one font, size and colour.
    for (TLabel *label : { Label1, Label2, LabelButtonLogar }) {
        label->setTextFont(fonts.TertiaryFont());
        label->setFontSize(14);
        label->setFontColor(color.TextSecondaryColor);
    }
    LabelVersionSystem->setTextFont(fonts.PrimaryFont());
    LabelVersionSystem->setFontSize(14);
    LabelVersionSystem->setFontColor(color.SecondaryColor);
    for (TEdit *edit : { EditLogin, EditSenha })
        edit->setTextFont(fonts.SecondaryFont());
    ComboBoxEmpresa->setTextFont(fonts.SecondaryFont());
    // The logo is drawn again at Image1's current size in the theme's secondary colour on each
    // theme change.
    Image1->setBitmap(LogoImage(Image1->size(), color.SecondaryColor));
}
