#include "App.Base.Form.View.h"

#include "App.Base.Form.TypingHold.h"

#include "App.Lib.Application.h"
#include "App.Lib.BusyIndicator.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ImageList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.ReadAhead.h"
#include "App.Lib.RectanglePrincipal.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "App.Lib.WaitInputPolicy.h"

#include "Common.Dto.FormPermission.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "AniIndicator.h"
#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

// The reads a window makes as it opens, from their start until they are applied or the window
// closes.
struct TFormBaseView::TOpening
{
    // The windows whose permissions are read first.
    std::vector<QPointer<TFormBase>> Permissions;
    std::vector<TOpeningStep> Steps;
    // What the creator does in the window once it has opened.
    std::vector<std::function<void()>> After;
    bool Started = false;
    bool Ended = false;
    bool Closed = false;
    std::unique_ptr<TFormContainer> Overlay;
    std::unique_ptr<TBusySign> Busy;
};

TFormBaseView::TFormBaseView(const QString &AClassName, QWidget *AParent)
    : TFormBase(AClassName, AParent)
    , m_timerMessageBottom(new QTimer(this))
{
    setWindowTitle(QStringLiteral("TITULO"));
    resize(861, 511);
    InstallAlignLayout(this);

    RectanglePrincipal = NewRectanglePrincipal(this);

    VertScrollBoxForm = new TVertScrollBox(RectanglePrincipal, QStringLiteral("VertScrollBoxForm"));
    VertScrollBoxForm->setAlign(TAlignLayout::Client);

    LayoutBackground
        = new TLayout(VertScrollBoxForm->content(), QStringLiteral("LayoutBackground"));
    LayoutBackground->setAlign(TAlignLayout::Client);

    RectangleTitle = new TRectangle(LayoutBackground, QStringLiteral("RectangleTitle"));
    RectangleTitle->setHeight(35);
    RectangleTitle->setAlign(TAlignLayout::Top);
    RectangleTitle->setStrokeColor(TAlphaColors::Null);
    RectangleTitle->setRadius(5, 5);
    RectangleTitle->setCorners(TCorners(TCorner::TopLeft) | TCorner::TopRight);

    LabelTitleForm = new TLabel(RectangleTitle, QStringLiteral("LabelTitleForm"));
    LabelTitleForm->setAlign(TAlignLayout::Contents);
    LabelTitleForm->setHorzAlign(TTextAlign::Center);
    LabelTitleForm->setFontColor(TAlphaColors::White);
    LabelTitleForm->setFontSize(20);
    LabelTitleForm->setText(QStringLiteral("TÍTULO"));

    SpeedButtonClose = new TSpeedButton(RectangleTitle, QStringLiteral("SpeedButtonClose"));
    SpeedButtonClose->setSize(44, 35);
    SpeedButtonClose->setAlign(TAlignLayout::Right);
    SpeedButtonClose->setStyleLookup(QStringLiteral("stoptoolbutton"));
    SpeedButtonClose->setImages(&TDataModuleImageList::Instance().ImageListPrincipal);
    SpeedButtonClose->setImageIndex(0);
    SpeedButtonClose->OnClick = [this](QObject *) {
        const QPointer<TFormBaseView> self(this);
        ExecuteProcCloseForm();
        // A host closes a window it hosts without the window's CloseForm: the opening's reads
        // reach nothing from here either.
        if (self && !(LayoutBackground && LayoutBackground->isVisible()))
            dropOpening();
    };

    LayoutControlsForm = new TLayout(LayoutBackground, QStringLiteral("LayoutControlsForm"));
    LayoutControlsForm->setAlign(TAlignLayout::Client);

    AniIndicatorLoading
        = new TAniIndicator(LayoutControlsForm, QStringLiteral("AniIndicatorLoading"));
    AniIndicatorLoading->setAlign(TAlignLayout::Center);
    AniIndicatorLoading->setEnabled(false);

    RectangleMessageBottom
        = new TRectangle(RectanglePrincipal, QStringLiteral("RectangleMessageBottom"));
    RectangleMessageBottom->setSize(122, 20);
    RectangleMessageBottom->setFillColor(TAlphaColors::Black);
    RectangleMessageBottom->setOpacity(0.8);
    RectangleMessageBottom->setStrokeColor(TAlphaColors::Null);
    RectangleMessageBottom->setRadius(5, 5);

    LabelMessageBottom = new TLabel(RectangleMessageBottom, QStringLiteral("LabelMessageBottom"));
    LabelMessageBottom->setAlign(TAlignLayout::Client);
    LabelMessageBottom->setMargins(5, 0, 5, 0);
    LabelMessageBottom->setFontSize(10);
    LabelMessageBottom->setFontColor(TAlphaColors::White);
    LabelMessageBottom->setHorzAlign(TTextAlign::Center);

    // Docked into the main window or hosted by the container, these stay this window's.
    MarkPartOf(RectanglePrincipal);
    MarkPartOf(LayoutBackground);

    m_timerMessageBottom->setSingleShot(true);
    connect(m_timerMessageBottom, &QTimer::timeout, this, [this] {
        RectangleMessageBottom->setVisible(false);
    });
}

TFormBaseView::~TFormBaseView()
{
    if (m_opening) {
        m_opening->Ended = true;
        m_opening->Busy.reset();
        m_opening->Overlay.reset();
    }
    if (TApplicationZunta *application = TApplicationZunta::FindInstance())
        application->ForgetForm(this);
    // A docked RectanglePrincipal or a hosted LayoutBackground is another window's child now;
    // RectanglePrincipal holds LayoutBackground only while it is not hosted.
    const QPointer<TLayout> background = LayoutBackground;
    if (RectanglePrincipal && RectanglePrincipal->parentWidget() != this)
        RectanglePrincipal->setParent(this);
    if (background && !isAncestorOf(background))
        delete background.data();
}

void TFormBaseView::FormCreate()
{
    TFormBase::FormCreate();
    LabelTitleForm->setText(windowTitle().toUpper());
    RectangleMessageBottom->setVisible(false);
}

void TFormBaseView::ApplyThemeApp()
{
    TFormBase::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    const TColorApp &color = theme.ColorApp();
    const TFontApp &fonts = theme.FontApp();
    RectangleTitle->setFillColor(color.PrimaryColor);
    RectanglePrincipal->setFillColor(color.BackgroundColor2);
    RectanglePrincipal->setStrokeColor(color.SecondaryColor);
    RectanglePrincipal->setStrokeThickness(1);
    LabelTitleForm->setTextFont(fonts.TitleWindow());
    LabelTitleForm->setFontColor(color.SecondaryColor);
    RectangleMessageBottom->setFillColor(color.PrimaryColor);
    LabelMessageBottom->setTextFont(fonts.PrimaryFont());
    LabelMessageBottom->setFontColor(color.TextSecondaryColor);
    LabelMessageBottom->setFontSize(10);
    LabelMessageBottom->setFontBold(true);
}

void TFormBaseView::CloseForm()
{
    // The lists' reads not yet on their way are for nobody now.
    for (const TListRead &read : m_listReads)
        TFrameList::LetGoUnsent(read.Fill);
    dropOpening();
    TFormBase::CloseForm();
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    if (application.FormOpened(ClassName()) == this)
        application.VisibleFirstFormOpened(ClassName());
}

void TFormBaseView::ReleasePrincipal()
{
    // Off its screen: what the clerk's input was held for goes with it.
    TWaitInputPolicy::WindowGoes(*this);
    if (RectanglePrincipal && RectanglePrincipal->parentWidget() != this)
        SetParentControl(RectanglePrincipal, this);
    if (TApplicationZunta *application = TApplicationZunta::FindInstance())
        application->ForgetForm(this);
}

void TFormBaseView::ShowMessageBottom(const QString &AText, int AMilliseconds)
{
    LabelMessageBottom->setText(AText);
    const QFontMetrics metrics(LabelMessageBottom->font());
    RectangleMessageBottom->setWidth(metrics.horizontalAdvance(AText) + 20);
    RectangleMessageBottom->setAlign(TAlignLayout::Center);
    RectangleMessageBottom->setVisible(true);
    RectangleMessageBottom->raise();
    RectanglePrincipal->update();
    // On screen at once: the callers copy to the clipboard and stop.
    {
        const TWaitInputPolicy::TServedWithoutInput withoutInput;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    m_timerMessageBottom->start(AMilliseconds);
}

void TFormBaseView::NoteListRead(std::weak_ptr<const void> AAwaited,
                                 std::weak_ptr<const void> AFill)
{
    std::erase_if(m_listReads, [](const TListRead &read) { return read.Awaited.expired(); });
    m_listReads.push_back({ std::move(AAwaited), std::move(AFill) });
}

void TFormBaseView::AwaitListReads()
{
    const auto reading = [this] {
        return std::any_of(m_listReads.begin(), m_listReads.end(), [](const TListRead &read) {
            return !read.Awaited.expired();
        });
    };
    // The reads end on the event loop, which runs here under a busy sign (the step's, else one
    // over the window the clerk acts in), as every wait of a step does: what the clerk gives
    // meanwhile is held, and a close of the window is taken at once and ends the step once the
    // reads are in, nothing of it done after.
    if (reading())
        WaitUnderBusySign([&reading] {
            TNestedWait::Stop();
            NoteMainThreadWait("TFormBaseView::AwaitListReads");
            {
                const TNestedWait waiting;
                while (reading())
                    QCoreApplication::processEvents(waiting.Flags()
                                                    | QEventLoop::WaitForMoreEvents);
            }
            TNestedWait::Stop();
        });
    m_listReads.clear();
}

std::function<void()> TFormBaseView::listLoadingProc(QWidget *AFooter)
{
    auto started = std::make_shared<bool>(false);
    const QPointer<QWidget> footer(AFooter);
    return [this, started, footer] {
        const bool starting = !*started;
        *started = true;
        setListLoading(starting, footer.data());
    };
}

void TFormBaseView::setListLoading(bool ALoading, QWidget *AFooter)
{
    // The widgets' own flags, not isEnabled() or isVisible(), which also read the layers above.
    const auto ownEnabled
        = [](const QWidget *AWidget) { return !AWidget->testAttribute(Qt::WA_ForceDisabled); };
    if (ALoading) {
        if (m_listLoads++ > 0)
            return;
        m_controlsEnabledBeforeLoads = ownEnabled(LayoutControlsForm);
        m_footerShownBeforeLoads = AFooter && !AFooter->isHidden();
        HoldTypingWhileLoading(*LayoutControlsForm);
        LayoutControlsForm->setEnabled(false);
        if (AFooter)
            AFooter->setVisible(false);
        return;
    }
    if (m_listLoads == 0 || --m_listLoads > 0)
        return;
    LayoutControlsForm->setEnabled(m_controlsEnabledBeforeLoads);
    if (AFooter)
        AFooter->setVisible(m_footerShownBeforeLoads);
    EndTypingHold(*LayoutControlsForm);
}

void TFormBaseView::ShowBusyIndicator(bool AShown)
{
    ShowBusyIndicatorOf(AniIndicatorLoading, AShown);
}

bool TFormBaseView::IsBusyIndicatorShown() const
{
    return IsBusyIndicatorOfShown(AniIndicatorLoading);
}

void TFormBaseView::RunLongAction(std::function<void()> AWork, std::function<void()> ADone)
{
    RunLongActionThen(std::move(AWork), [done = std::move(ADone)](bool AFailed) {
        if (!AFailed && done)
            done();
    });
}

void TFormBaseView::RunLongActionThen(std::function<void()> AWork,
                                      std::function<void(bool AFailed)> ADone)
{
    // Each action keeps the overlay it showed, so overlapping actions never close another's.
    auto overlay = std::make_shared<std::unique_ptr<TFormContainer>>();
    const QPointer<TFormBaseView> self(this);
    // What the steps hold (a presenter the work reads through) is let go in the completion step,
    // on the main thread, whichever thread lets go of the steps last.
    auto work = std::make_shared<std::function<void()>>(std::move(AWork));
    auto done = std::make_shared<std::function<void(bool)>>(std::move(ADone));
    TUtils::CustomThread(
        [overlay, self] {
            *overlay = TFormContainer::New();
            (*overlay)->Execute();
            if (self) {
                self->ShowBusyIndicator(true);
            }
        },
        [work] {
            if (*work)
                (*work)();
        },
        [overlay, self, work, done](bool AError) {
            const auto release = qScopeGuard([&work, &done] {
                *work = nullptr;
                *done = nullptr;
            });
            if (self) {
                self->ShowBusyIndicator(false);
            }
            overlay->reset();
            if (self && *done)
                (*done)(AError);
        },
        [](const TWorkerThread &sender) {
            TAppUtils::HandleTerminateThread(sender.FatalException());
        },
        [](const QString &message) { TAppUtils::UtilsException(message); });
}

std::shared_ptr<TFormBaseView::TOpening> &TFormBaseView::opening()
{
    // A step given once the window has opened (a host that sets what it shows) is read as a new
    // opening of its own, under the same wait; a window closed takes none.
    if (!m_opening || (m_opening->Ended && !m_opening->Closed)) {
        m_opening = std::make_shared<TOpening>();
        // A window the application object does not dock (hosted, or only created) opens at the
        // event loop's next turn.
        QTimer::singleShot(0, this, [this] { StartOpening(); });
    }
    return m_opening;
}

void TFormBaseView::ReadOnOpening(TOpeningStep AStep)
{
    opening()->Steps.push_back(std::move(AStep));
}

void TFormBaseView::AfterOpening(std::function<void()> AStep)
{
    if (IsOpening())
        m_opening->After.push_back(std::move(AStep));
    else
        AStep();
}

void TFormBaseView::ReadPermissionsOnOpening(std::vector<QPointer<TFormBase>> AWindows)
{
    if (AWindows.empty())
        return;
    std::vector<QPointer<TFormBase>> &windows = opening()->Permissions;
    windows.insert(windows.end(), AWindows.begin(), AWindows.end());
}

void TFormBaseView::ClearOnOpening(TManagerControl &AManager, std::function<void()> AClear)
{
    if (!AManager.LooksUpDefaults()) {
        AClear();
        return;
    }
    ReadOnOpening(
        { .SendAhead
          = [&AManager](TDefaultPesquisas &ADefaults) { AManager.SendDefaultsAhead(ADefaults); },
          .Apply = [clear = std::move(AClear)](std::exception_ptr) { clear(); } });
}

void TFormBaseView::LookUpOnOpening(TItemControl &AItem,
                                    std::int64_t AId,
                                    std::function<void()> ASet)
{
    if (m_opening && m_opening->Started) {
        AwaitOpening();
        ASet();
        return;
    }
    // The read the lookup makes of the record, sent ahead and kept by the lookup for its turn;
    // the opening's worker waits for it with the window's own reads.
    auto awaitRead = std::make_shared<std::function<void()>>();
    const TItemControlPointer item(&AItem);
    ReadOnOpening({ .SendAhead =
                        [item, AId, awaitRead](TDefaultPesquisas &) {
                            if (!item)
                                return;
                            item->SendPesquisaAhead(AId);
                            std::unique_ptr<TPesquisaAhead> read = item->TakePesquisaAhead();
                            if (read)
                                *awaitRead = read->EndAwaiter();
                            item->KeepPesquisaAhead(std::move(read));
                        },
                    .Read =
                        [awaitRead] {
                            if (*awaitRead)
                                (*awaitRead)();
                        },
                    .Apply = [set = std::move(ASet)](std::exception_ptr) { set(); } });
}

TDefaultPesquisas &TFormBaseView::openingDefaults()
{
    if (!m_openingDefaults)
        m_openingDefaults = std::make_unique<TDefaultPesquisas>();
    return *m_openingDefaults;
}

bool TFormBaseView::IsOpening() const
{
    return m_opening && !m_opening->Ended;
}

void TFormBaseView::AwaitOpening()
{
    StartOpening();
    const std::shared_ptr<TOpening> opening = m_opening;
    if (!opening || opening->Ended)
        return;
    // The reads end on the event loop, which runs here without the clerk's input.
    NoteMainThreadWait("TFormBaseView::AwaitOpening");
    const TWaitInputPolicy::TServedWithoutInput withoutInput;
    while (!opening->Ended)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::WaitForMoreEvents);
}

void TFormBaseView::StartOpening()
{
    if (!m_opening || m_opening->Started)
        return;
    const std::shared_ptr<TOpening> opening = m_opening;
    opening->Started = true;
    // The wait laid over the main window keeps the controls from the clerk (the busy sign shows
    // under it, as a disabled one would not); the wait is the window's own: its close is still
    // taken.
    opening->Overlay = TFormContainer::New();
    opening->Overlay->Execute();
    opening->Overlay->LetClickThrough(SpeedButtonClose);
    opening->Busy = TBusySign::Kept(*this);

    if (opening->Permissions.empty()) {
        readOpeningSteps();
        return;
    }
    // What a user may not use is not read for him: the permissions come first, the window's and
    // its children's side by side.
    using TLeituraPermissao = TValueReadAhead<std::unique_ptr<TFormPermissionDto>>;
    auto reads = std::make_shared<std::vector<std::unique_ptr<TLeituraPermissao>>>();
    std::vector<std::function<void()>> ends;
    for (const QPointer<TFormBase> &window : opening->Permissions) {
        reads->push_back(
            window ? std::make_unique<TLeituraPermissao>(PermissionRead(window->ClassName()))
                   : nullptr);
        if (reads->back())
            ends.push_back(reads->back()->EndAwaiter());
    }
    RunOnWorker(
        this,
        [ends = std::move(ends)] {
            for (const std::function<void()> &end : ends)
                end();
        },
        [this, opening, reads](std::exception_ptr AFailure) {
            if (opening->Ended)
                return;
            std::vector<std::unique_ptr<TFormPermissionDto>> read(reads->size());
            try {
                for (std::size_t window = 0; window < reads->size(); ++window)
                    if ((*reads)[window])
                        read[window] = (*reads)[window]->Take();
            } catch (...) {
                AFailure = std::current_exception();
            }
            const std::vector<QPointer<TFormBase>> windows = std::move(opening->Permissions);
            const auto own = std::find_if(
                windows.begin(), windows.end(), [this](const QPointer<TFormBase> &AWindow) {
                    return AWindow.data() == this;
                });
            if (AFailure || (own != windows.end() && !read[own - windows.begin()])) {
                // Nothing is set: the window goes, its refusal or the failure told once.
                endOpeningWait();
                TakePermission(nullptr, AFailure);
                return;
            }
            const QPointer<TFormBaseView> self(this);
            for (std::size_t window = 0; window < windows.size(); ++window)
                if (windows[window])
                    windows[window]->TakePermission(read[window].get(), nullptr);
            if (self && !opening->Ended)
                readOpeningSteps();
        });
}

void TFormBaseView::readOpeningSteps()
{
    const std::shared_ptr<TOpening> opening = m_opening;
    if (opening->Steps.empty()) {
        endOpeningWait();
        if (RectanglePrincipal && RectanglePrincipal->isVisible())
            SetFocusedPrincipalComponent();
        runAfterOpening(*opening);
        return;
    }
    TDefaultPesquisas &defaults = openingDefaults();
    auto reads = std::make_shared<std::vector<std::function<void()>>>();
    {
        // One record two of the steps' lookups name is read once for both.
        const TPesquisaAhead::TStep sent;
        for (TOpeningStep &step : opening->Steps) {
            if (step.SendAhead)
                step.SendAhead(defaults);
            reads->push_back(std::move(step.Read));
        }
    }
    auto failures = std::make_shared<std::vector<std::exception_ptr>>(reads->size());
    RunOnWorker(
        this,
        [reads, failures, awaitDefaults = defaults.EndAwaiter()] {
            for (std::size_t step = 0; step < reads->size(); ++step) {
                try {
                    if (const std::function<void()> &read = (*reads)[step])
                        read();
                } catch (...) {
                    (*failures)[step] = std::current_exception();
                }
            }
            awaitDefaults();
        },
        [this, opening, failures](std::exception_ptr) {
            if (opening->Ended)
                return;
            endOpeningWait();
            const QPointer<TFormBaseView> self(this);
            const std::vector<TOpeningStep> steps = std::move(opening->Steps);
            const TDefaultPesquisas::TScope scope(openingDefaults());
            for (std::size_t step = 0; step < steps.size() && self; ++step) {
                if (steps[step].Apply)
                    TDravikHandleException::Guard([&] { steps[step].Apply((*failures)[step]); });
            }
            if (self && RectanglePrincipal && RectanglePrincipal->isVisible())
                SetFocusedPrincipalComponent();
            if (self)
                runAfterOpening(*opening);
        });
}

void TFormBaseView::dropOpening()
{
    if (!m_opening || !m_opening->Started || m_opening->Ended)
        return;
    // What the opening's reads bring afterwards reaches nothing.
    m_opening->Closed = true;
    m_opening->Ended = true;
    m_opening->Busy.reset();
    // Off the screen at once; freed once the click that closes the window, which came through
    // it, has been handled.
    if (TFormContainer *wait = m_opening->Overlay.release()) {
        wait->CloseForm();
        wait->deleteLater();
    }
}

void TFormBaseView::runAfterOpening(TOpening &AOpening)
{
    const QPointer<TFormBaseView> self(this);
    const std::vector<std::function<void()>> after = std::move(AOpening.After);
    for (std::size_t step = 0; step < after.size() && self && !AOpening.Closed; ++step)
        TDravikHandleException::Guard(after[step]);
}

void TFormBaseView::endOpeningWait()
{
    m_opening->Ended = true;
    m_opening->Busy.reset();
    m_opening->Overlay.reset();
}

TRectangle *TFormBaseView::AddGravarButton(TLabel *&ALabel, std::function<void()> AClick)
{
    return AddBottomButton(
        QStringLiteral("Gravar"), QStringLiteral("Gravar"), ALabel, std::move(AClick));
}

TRectangle *TFormBaseView::AddBottomButton(const QString &AName,
                                           const QString &ACaption,
                                           TLabel *&ALabel,
                                           std::function<void()> AClick)
{
    auto *layout = new TLayout(LayoutControlsForm, QStringLiteral("Layout") + AName);
    layout->setAlign(TAlignLayout::Bottom);
    layout->setHeight(67);

    auto *button = new TRectangle(layout, QStringLiteral("Rectangle") + AName);
    button->setAlign(TAlignLayout::Right);
    button->setSize(149, 51);
    button->setMargins(0, 8, 16, 8);
    button->setFillColor(0xFF3594C5);
    button->setStrokeColor(TAlphaColors::Null);
    button->setCursor(Qt::PointingHandCursor);
    button->OnClick = [click = std::move(AClick)](QObject *) {
        TDravikHandleException::Guard([&click] { click(); });
    };

    ALabel = new TLabel(button, QStringLiteral("Label") + AName);
    ALabel->setAlign(TAlignLayout::Client);
    ALabel->setHorzAlign(TTextAlign::Center);
    ALabel->setFontColor(TAlphaColors::White);
    ALabel->setFontSize(18);
    ALabel->setText(ACaption);
    ALabel->setHitTest(false);
    return button;
}
