/*
 * Builds the program's main window in code and runs the start-up through it: the update check, the
 * login loop and, once the window shows, the top menus built from the menu rows read on a worker.
 * atualizar and logar hand the application singleton the callbacks ProcLogar and ProcLoadMenu and
 * the window's areas, which its Logout, dock and side-area code use later. Encerrar records the
 * exit status and calls terminate, which runs an installed proc or leaves the running event loop.
 * ExecuteZunta creates the window and starts the event loop only when the start-up did not end the
 * program.
 */
#include "App.Form.Principal.h"

#include "AniIndicator.h"
#include "App.Base.Form.View.h"
#include "App.Form.Login.h"
#include "App.Lib.Application.h"
#include "App.Lib.BusyIndicator.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.ImageList.h"
#include "App.Lib.Menu.Item.h"
#include "App.Lib.Menu.Top.h"
#include "App.Lib.Presenter.MenuSistema.h"
#include "App.Lib.Theme.h"
#include "App.Lib.UpdateApp.h"
#include "App.Lib.Utils.h"
#include "AppPaths.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.MenuSistema.h"
#include "Common.Dto.Usuario.h"
#include "Image.h"
#include "Label.h"
#include "Layouts.h"
#include "MultiView.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "StyleIcons.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QScopeGuard>
#include <QShowEvent>
#include <QThread>
#include <QTimer>

namespace {

// Handle shows this when the update check or the login raises, and the program then ends with
// ExitStartupFailure.
const QString AccessError = QStringLiteral(
    "ERROR:Ocorreu um problema durante o acesso ao sistema.\r\nO sistema será encerrado.");
// FormCloseQuery asks this on every close the user starts; only mrYes lets the window close.
const QString CloseQuestion = QStringLiteral("QUESTION:Deseja encerrar o sistema?");
// The status a failed start-up ends the process with.
constexpr int ExitStartupFailure = 1;
// Glyphs of the icon font: the user and the logout.
constexpr char16_t GlyphPerson = 0xe7fd;
constexpr char16_t GlyphExitToApp = 0xe879;

// A function-local static, so it exists on first use whatever order static objects are built in;
// it stays empty until SetTerminateProc stores a proc.
TFormPrincipal::TTerminateProc &terminateProc()
{
    static TFormPrincipal::TTerminateProc proc;
    return proc;
}

// With a proc installed, only the proc runs, and the event loop is left to it.
void terminate(int AExitCode)
{
    if (const TFormPrincipal::TTerminateProc &proc = terminateProc()) {
        proc(AExitCode);
        return;
    }
    // Before the event loop there is no loop to leave: ExecuteZunta then does not start it.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(AExitCode);
}

// Each button is 48 by 20, right-aligned in the title strip, and takes glyph AImageIndex from the
// shared principal image list; AX sets its starting x (0, 48 and 96 for the three below).
TSpeedButton *makeWindowButton(TRectangle *AParent, const QString &AName, int AImageIndex, int AX)
{
    auto *button = new TSpeedButton(AParent, AName);
    button->setSize(48, 20);
    button->setPosition(AX, 0);
    button->setAlign(TAlignLayout::Right);
    button->setImages(&TDataModuleImageList::Instance().ImageListPrincipal);
    button->setImageIndex(AImageIndex);
    return button;
}

} // namespace

// Moving an empty function in makes terminate use its default path again.
void TFormPrincipal::SetTerminateProc(TTerminateProc AProc)
{
    terminateProc() = std::move(AProc);
}

TFormPrincipal::TFormPrincipal(QWidget *AParent)
    : TFormBase(QStringLiteral("TFormPrincipal"), AParent)
{
    setWindowTitle(QStringLiteral("Zunta"));
    // A starting size only: FormCreate moves and sizes the window to the work area.
    resize(1020, 500);
    InstallAlignLayout(this);

    StatusBarSystem = new TStatusBar(this, QStringLiteral("StatusBarSystem"));
    LabelVersionSystem = new TLabel(StatusBarSystem, QStringLiteral("LabelVersionSystem"));
    LabelVersionSystem->setAlign(TAlignLayout::Left);
    LabelVersionSystem->setWidth(145);
    LabelVersionSystem->setMargins(5, 0, 0, 0);
    LabelVersionSystem->setFontSize(10);
    LabelDravikCompany = new TLabel(StatusBarSystem, QStringLiteral("LabelDravikCompany"));
    LabelDravikCompany->setAlign(TAlignLayout::Right);
    LabelDravikCompany->setMargins(0, 0, 5, 0);
    LabelDravikCompany->setFontSize(10);
    LabelDravikCompany->setHorzAlign(TTextAlign::Trailing);
    LabelDravikCompany->setCursor(Qt::PointingHandCursor);
    LabelDravikCompany->setAutoSize(true);
    LabelDravikCompany->setText(QStringLiteral("by DRAVIK Company"));

    PanelSuperior = new TPanel(this, QStringLiteral("PanelSuperior"));
    PanelSuperior->setAlign(TAlignLayout::Top);
    PanelSuperior->setHeight(67);
    RectangleSuperior = new TRectangle(PanelSuperior, QStringLiteral("RectangleSuperior"));
    RectangleSuperior->setAlign(TAlignLayout::Top);
    RectangleSuperior->setHeight(30);
    RectangleSuperior->setStrokeColor(TAlphaColors::Null);
    // Right to left: close, minimise, open windows.
    SpeedButtonMenuLateral
        = makeWindowButton(RectangleSuperior, QStringLiteral("SpeedButtonMenuLateral"), 15, 0);
    SpeedButtonMinimizar
        = makeWindowButton(RectangleSuperior, QStringLiteral("SpeedButtonMinimizar"), 1, 48);
    SpeedButtonFechar
        = makeWindowButton(RectangleSuperior, QStringLiteral("SpeedButtonFechar"), 0, 96);
    LabelEmpresa = new TLabel(RectangleSuperior, QStringLiteral("LabelEmpresa"));
    LabelEmpresa->setAlign(TAlignLayout::Contents);
    LabelEmpresa->setHorzAlign(TTextAlign::Center);
    LabelEmpresa->setFontSize(16);
    LabelEmpresa->setText(QStringLiteral("DRAVIK COMPANY"));
    // Moved behind its siblings, so the buttons created before it are drawn over the label and get
    // their clicks.
    LabelEmpresa->lower();

    RectangleMenuSuperior = new TRectangle(PanelSuperior, QStringLiteral("RectangleMenuSuperior"));
    RectangleMenuSuperior->setAlign(TAlignLayout::Client);
    RectangleMenuSuperior->setStrokeColor(TAlphaColors::Null);
    LayoutLogo = new TLayout(RectangleMenuSuperior, QStringLiteral("LayoutLogo"));
    LayoutLogo->setAlign(TAlignLayout::Left);
    LayoutLogo->setWidth(180);
    ImageLogo = new TImage(LayoutLogo, QStringLiteral("ImageLogo"));
    ImageLogo->setAlign(TAlignLayout::Client);
    ImageLogo->setMargins(10, 4, 10, 4);
    ImageLogo->setHitTest(false);
    Line4 = new TLine(RectangleMenuSuperior, QStringLiteral("Line4"));
    Line4->setAlign(TAlignLayout::Right);
    Line4->setWidth(1);
    Line4->setLineType(TLineType::Left);
    Line4->setOpacity(0.3);
    Line4->setStrokeColor(TAlphaColors::White);
    LayoutUsuario = new TLayout(RectangleMenuSuperior, QStringLiteral("LayoutUsuario"));
    LayoutUsuario->setAlign(TAlignLayout::Right);
    LayoutUsuario->setWidth(214);
    RectangleUsuario = new TRectangle(LayoutUsuario, QStringLiteral("RectangleUsuario"));
    RectangleUsuario->setAlign(TAlignLayout::Client);
    RectangleUsuario->setStrokeColor(TAlphaColors::Null);
    Layout2 = new TLayout(RectangleUsuario, QStringLiteral("Layout2"));
    Layout2->setAlign(TAlignLayout::Client);
    ImageUser = new TImage(Layout2, QStringLiteral("ImageUser"));
    ImageUser->setAlign(TAlignLayout::Left);
    ImageUser->setWidth(30);
    ImageUser->setVisible(false);
    ImageLogout = new TImage(Layout2, QStringLiteral("ImageLogout"));
    ImageLogout->setAlign(TAlignLayout::Right);
    ImageLogout->setWidth(30);
    ImageLogout->setMargins(0, 5, 5, 5);
    ImageLogout->setCursor(Qt::PointingHandCursor);
    ImageLogout->setToolTip(QStringLiteral("Alterar o usuário logado"));
    LayoutNomeUsuario = new TLayout(Layout2, QStringLiteral("LayoutNomeUsuario"));
    LayoutNomeUsuario->setAlign(TAlignLayout::Client);
    LabelLogadoNome = new TLabel(LayoutNomeUsuario, QStringLiteral("LabelLogadoNome"));
    LabelLogadoNome->setAlign(TAlignLayout::Client);
    LabelLogadoNome->setHorzAlign(TTextAlign::Trailing);
    LabelLogadoNome->setMargins(0, 0, 5, 0);
    LabelLogadoNome->setFontSize(16);
    LabelLogadoNome->setText(QStringLiteral("USUARIO"));
    // The top-menu buttons one after the other, each as wide as its caption needs.
    LayoutTopMenu = new TLayout(RectangleMenuSuperior, QStringLiteral("LayoutTopMenu"));
    LayoutTopMenu->setAlign(TAlignLayout::Client);

    RectanglePrincipal = new TRectangle(this, QStringLiteral("RectanglePrincipal"));
    RectanglePrincipal->setAlign(TAlignLayout::Client);
    RectanglePrincipal->setStrokeColor(TAlphaColors::Null);
    // The large logo in the middle of the work area, under the docked windows.
    ImageLogoPrincipal = new TImage(RectanglePrincipal, QStringLiteral("ImageLogoPrincipal"));
    ImageLogoPrincipal->setSize(400, 200);
    ImageLogoPrincipal->setAlign(TAlignLayout::Center);
    ImageLogoPrincipal->setHitTest(false);
    LayoutApoio = new TLayout(RectanglePrincipal, QStringLiteral("LayoutApoio"));
    LayoutApoio->setAlign(TAlignLayout::Right);
    LayoutApoio->setWidth(400);
    LayoutPrincipal = new TLayout(RectanglePrincipal, QStringLiteral("LayoutPrincipal"));
    LayoutPrincipal->setAlign(TAlignLayout::Client);
    MultiViewMenu = new TMultiView(RectanglePrincipal, QStringLiteral("MultiViewMenu"));
    // Hidden until used; each top menu gets this view through SetMultiViewMenu, and logar hands it
    // to the application.
    MultiViewMenu->setVisible(false);
    // On the light title strip, where its dark ring shows.
    AniIndicatorLoading
        = new TAniIndicator(RectangleSuperior, QStringLiteral("AniIndicatorLoading"));
    AniIndicatorLoading->setAlign(TAlignLayout::Left);
    AniIndicatorLoading->setWidth(30);
    AniIndicatorLoading->setMargins(5, 0, 0, 0);
    // Off until ShowBusyIndicator turns it on.
    AniIndicatorLoading->setEnabled(false);
    AniIndicatorLoading->setVisible(false);

    // Every handler except minimise runs inside Guard, so an exception from closing, the window
    // list or the logout is handled there and does not leave the click.
    SpeedButtonFechar->OnClick
        = [this](QObject *) { TDravikHandleException::Guard([this] { ExecuteProcCloseForm(); }); };
    SpeedButtonMinimizar->OnClick = [this](QObject *) { showMinimized(); };
    SpeedButtonMenuLateral->OnClick = [this](QObject *) {
        TDravikHandleException::Guard([this] { SpeedButtonMenuLateralClick(); });
    };
    ImageLogout->OnClick
        = [this](QObject *) { TDravikHandleException::Guard([this] { ImageLogoutClick(); }); };
}

TFormPrincipal::~TFormPrincipal()
{
    // The open windows and the top menus go before the areas they lie in.
    TApplicationZunta::ResetInstance();
    // The side menu before its overlay, a sibling it frees itself.
    delete MultiViewMenu;
}

// The order matters: the geometry comes first, then the temp folder, then the update check. The
// login runs only after the check, and the base step and the hiding of the side area come last.
void TFormPrincipal::FormCreate()
{
    setGeometry(WorkAreaBounds());
    FIsLogado = false;
    QDir().mkpath(ExecutableFolder() + QStringLiteral("temp"));
    atualizar();
    // atualizar may already have called Encerrar; the login dialog is then never shown.
    if (!m_encerrado)
        logar(0);
    LabelDravikCompany->setText(QStringLiteral("by DRAVIK Sistemas - ")
                                + QDate::currentDate().toString(QStringLiteral("yyyy")));
    TFormBase::FormCreate();
    LayoutApoio->setVisible(false);
}

// The update check runs only while no user is logged in, which FormCreate guarantees by clearing
// FIsLogado first.
void TFormPrincipal::atualizar()
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    application.FormPrincipal = this;
    // Logout reaches the login and the menu build only through these two callbacks, so they are
    // set before any logout can happen.
    application.ProcLogar = [this](std::int64_t AIdUsuarioLogado) { logar(AIdUsuarioLogado); };
    application.ProcLoadMenu = [this] { loadMenu(); };
    try {
        TUpdateApp update;
        if (!FIsLogado)
            update.VerificaAtualizacoes();
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        TDravikHandleException::Handle(AccessError);
        Encerrar(ExitStartupFailure);
    }
}

void TFormPrincipal::logar(std::int64_t AIdUsuarioLogado)
{
    // The main window's own events never restart the inactivity count.
    IsInitializateApp();
    try {
        // Owned here, so the dialog is freed on every path, including when ExecuteModal raises.
        std::unique_ptr<TFormLogin> login(TFormBase::Create<TFormLogin>());
        login->SetIdUsuarioLogado(AIdUsuarioLogado);
        // A failed attempt neither logs in nor cancels, so the dialog is shown modally again until
        // one of the two happens.
        while (!login->IsLogado()) {
            ExecuteModal(login.get());
            if (login->IsCancelaLogin())
                break;
        }
        FIsLogado = login->IsLogado();
        login.reset();
        if (!FIsLogado) {
            // A cancelled login ends with status 0. During start-up ExecuteZunta returns that
            // status without starting the loop; later terminate leaves the running loop with it.
            Encerrar();
            return;
        }
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        if (const TUsuarioDto *usuario = application.UsuarioLogado())
            LabelLogadoNome->setText(usuario->Nome);
        LabelEmpresa->setText(application.EmpresaLogado().Empresa);
        LabelVersionSystem->setText(application.Version());
        // From here on the application docks opened windows into LayoutPrincipal and shows side
        // content in LayoutApoio, while disabling the main area and the top panel.
        application.LayoutApoio = LayoutApoio;
        application.LayoutPrincipal = LayoutPrincipal;
        application.PanelMenu = PanelSuperior;
        application.MultiViewMenu = MultiViewMenu;
        // A new user gets the menus anew; the same user after the lock keeps them.
        if (AIdUsuarioLogado == 0)
            m_menuCarregado = false;
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        TDravikHandleException::Handle(AccessError);
        Encerrar(ExitStartupFailure);
    }
}

void TFormPrincipal::loadMenu()
{
    // Any one of the three flags stops the build. When BuildMenuSistema returns without rows, the
    // menus still count as built for this login.
    if (!FIsLogado || m_menuCarregado || m_lendoMenu)
        return;
    // A read that failed raises (the caller tells it) and leaves the menus to be read again the
    // next time the window shows or a user logs in.
    BuildMenuSistema();
    m_menuCarregado = true;
}

void TFormPrincipal::BuildMenuSistema()
{
    // Stays empty when the worker never assigns it.
    std::optional<TObjectList<TMenuSistemaDto>> rows;
    {
        // On a worker, under the window's busy sign: a slow link never freezes the window, and a
        // show meanwhile reads nothing more. The window's own buttons are not offered meanwhile,
        // so that no click on them is lost.
        m_lendoMenu = true;
        // Clears the flag when the block ends, including when the read raises, so a later show or
        // login can read again.
        const auto lido = qScopeGuard([this] { m_lendoMenu = false; });
        auto presenter = TBasePresenter::Create<TMenuSistemaPresenter>();
        // Declared after the guard, so it is destroyed first: the busy sign ends, then the
        // presenter is freed, then the flag clears.
        const TBusySign busy(
            *this,
            { ImageLogout, SpeedButtonMenuLateral, SpeedButtonFechar, SpeedButtonMinimizar });
        // rows is written through the reference the lambda captures and is read only after this
        // block.
        TBasePresenter::runOffMainThread(
            [&presenter, &rows] { rows = presenter->getMenuSistema(); });
    }
    if (!rows)
        return;
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    QString menuSuperior;
    TButtonTopMenu *topMenu = nullptr;
    // Only neighbouring rows are compared. For example, the rows (A,x), (A,y), (B,empty) and (A,z)
    // make top menu A with x and y, then B with no items, then a second A with z.
    for (const auto &row : *rows) {
        if (!topMenu || row->MenuSuperior != menuSuperior) {
            // A first row without a top-menu text has no top menu to join: it is skipped.
            if (!topMenu && row->MenuSuperior.isEmpty())
                continue;
            auto created = std::make_unique<TButtonTopMenu>();
            topMenu = created.get();
            application.ListMenu.push_back(std::move(created));
            topMenu->SetText(row->MenuSuperior);
            topMenu->SetMultiViewMenu(MultiViewMenu);
            // Order is the new entry's index in ListMenu, so the first top menu built gets 0.
            topMenu->Order = int(application.ListMenu.size()) - 1;
            // Placed on the bar, where clearTopMenu later finds it by the name LayoutTopMenu.
            topMenu->SetParent(LayoutTopMenu);
            menuSuperior = row->MenuSuperior;
        }
        // A row with a top-menu text but no item only starts or keeps the top menu.
        if (row->ItemMenu.isEmpty())
            continue;
        auto item = std::make_unique<TButtonItemMenu>();
        item->SetText(row->ItemMenu);
        item->SetFormClassName(row->ClasseFormulario);
        // The count of items already in this top menu, giving 0, 1, 2 and so on.
        item->Order = int(topMenu->SubMenu().size());
        // OpenForm reads the class name from the sender's FormClassName property; the handler
        // keeps no reference to this window.
        item->OnClick = [](QObject *Sender) {
            TDravikHandleException::Guard(
                [Sender] { TApplicationZunta::GetInstance().OpenForm(Sender); });
        };
        topMenu->SubMenu().push_back(std::move(item));
    }
}

void TFormPrincipal::showEvent(QShowEvent *AEvent)
{
    TFormBase::showEvent(AEvent);
    if (isMaximized())
        return;
    // Once the window is on the screen, where the sign of the read shows: the show event comes
    // before it gets there.
    QTimer::singleShot(0, this, [this] { TDravikHandleException::Guard([this] { loadMenu(); }); });
}

void TFormPrincipal::SpeedButtonMenuLateralClick()
{
    // Adds one button for each window in ListFormOpened, in the order that list gives.
    TFormMenuPrint &popup = TFormMenuPrint::New().TitleMenu(QStringLiteral("Janelas Abertas"));
    for (const auto &[className, form] : TApplicationZunta::GetInstance().ListFormOpened())
        popup.AddButton(form.get());
    popup.SetCloseAfterClick(true).Execute();
}

void TFormPrincipal::ImageLogoutClick()
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    // Cleared so that Logout asks the change-of-user question rather than re-logging the same user
    // as the lock does.
    application.IsBloqueio = false;
    // The change of user is offered whatever the timer's state: Logout asks only while it runs.
    application.TimerEnable(true, false);
    application.Logout(ImageLogout);
}

void TFormPrincipal::CloseForm()
{
    TFormBase::CloseForm();
    // close() goes through closeEvent, which asks the closing question unless Encerrar was called.
    close();
}

void TFormPrincipal::ShowBusyIndicator(bool AShown)
{
    // The indicator on the title strip is the window's busy sign.
    ShowBusyIndicatorOf(AniIndicatorLoading, AShown);
}

bool TFormPrincipal::IsBusyIndicatorShown() const
{
    return IsBusyIndicatorOfShown(AniIndicatorLoading);
}

bool TFormPrincipal::FormCloseQuery()
{
    return TAppUtils::MessageSystem(CloseQuestion) == mrYes;
}

void TFormPrincipal::closeEvent(QCloseEvent *AEvent)
{
    // After Encerrar the window closes without asking.
    if (m_encerrado) {
        AEvent->accept();
        return;
    }
    bool fechar = false;
    // If the question raises, fechar stays false and the window stays open.
    TDravikHandleException::Guard([this, &fechar] { fechar = FormCloseQuery(); });
    if (!fechar) {
        AEvent->ignore();
        return;
    }
    AEvent->accept();
}

void TFormPrincipal::Encerrar(int AExitCode)
{
    // Both values are recorded before terminate, so ExecuteZunta sees them even when terminate
    // does nothing before the loop starts.
    m_encerrado = true;
    m_exitCode = AExitCode;
    terminate(AExitCode);
}

void TFormPrincipal::ApplyThemeApp()
{
    // The base step runs first; the colours and fonts set below then override it for these
    // controls.
    TFormBase::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    const TColorApp &color = theme.ColorApp();
    const TFontApp &fonts = theme.FontApp();
    LabelLogadoNome->setTextFont(fonts.UserLogged());
    LabelLogadoNome->setFontColor(color.SecondaryColor);
    RectangleMenuSuperior->setFillColor(color.PrimaryColor);
    RectanglePrincipal->setFillColor(color.PrimaryColor);
    RectangleUsuario->setFillColor(color.PrimaryColor);
    RectangleSuperior->setFillColor(color.SecondaryColor);
    LabelEmpresa->setFontColor(color.PrimaryColor);
    LabelEmpresa->setTextFont(fonts.TitleWindow());
    StatusBarSystem->setFillColor(color.StatusBarColor);
    ImageLogo->setBitmap(LogoImage(QSize(160, 29), color.SecondaryColor));
    // The large logo is drawn at its own 400 by 200 size and shown at a quarter opacity under the
    // docked windows.
    ImageLogoPrincipal->setBitmap(LogoImage(ImageLogoPrincipal->size(), color.SecondaryColor));
    ImageLogoPrincipal->setOpacity(0.25);
    // The glyphs are rendered at 48 pixels and shown in the 30-wide images.
    ImageUser->setBitmap(GlyphPixmap(GlyphPerson, 48, color.SecondaryColor).toImage());
    ImageLogout->setBitmap(GlyphPixmap(GlyphExitToApp, 48, color.SecondaryColor).toImage());
}

int ExecuteZunta(const std::function<int()> &AEventLoop)
{
    // Created before the window, whose title-strip buttons take their images from this list.
    TDataModuleImageList::Instance();
    std::unique_ptr<TFormPrincipal> principal(TFormBase::Create<TFormPrincipal>());
    // Creating the window runs the whole start-up. A cancelled login returns 0 here and a failed
    // update check or login returns 1, without the window ever showing.
    if (principal->IsEncerrado())
        return principal->ExitCode();
    principal->show();
    // A null loop gives status 0.
    const int status = AEventLoop ? AEventLoop() : 0;
    // If Encerrar ran during the session, its recorded status wins over the loop's status.
    return principal->IsEncerrado() ? principal->ExitCode() : status;
}
