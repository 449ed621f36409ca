/*
 * Tests TFormContainer, which hosts a view's LayoutBackground inside its RectangleContainter
 * either as a layer over the main window or as a window of its own covering the work area. While
 * it is shown, the container's close button stands in for the view's and the main window's
 * LayoutApoio is moved into it; on close or destruction the background, the side area, the buttons
 * and the view's own close procedure are given back. The execute helper relies on Execute blocking
 * until the container closes, with a timer closing it if a test forgets to. Other tests cover a
 * view refused by permission, ModalScript driving the wait, the view-less overlay that blocks
 * input, and two worker actions each closing their own overlay.
 */
#include "App.Lib.FormContainer.h"

#include "Common.Lib.Utils.h"
#include "Edit.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "ModalScript.h"
#include "ShellWindows.h"
#include "WaitFor.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace {

// The primary screen's geometry minus taskbars and docks; a container with no main window must
// cover exactly this.
QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A hosted view with the maximise button of the sub-registration windows.
class TFormJanelaSub final : public TJanelaTeste
{
public:
    // Adds a maximize button to the title bar so tests can check the container hides it and gives
    // it back.
    TFormJanelaSub()
        : TJanelaTeste(QStringLiteral("TFormJanelaSub"), nullptr)
        , SpeedButtonMaximizar(
              new TSpeedButton(RectangleTitle, QStringLiteral("SpeedButtonMaximizar")))
    { }
    TSpeedButton *SpeedButtonMaximizar;
};

class FormContainerTest : public ShellWindowsTest
{
protected:
    // Every test starts logged in as user 1; a test may log in again with another id.
    void SetUp() override { login(1); }

    // Runs Execute; `inside` runs once the container is on screen and must close it. A container
    // left open fails the test and is closed.
    static void execute(TFormContainer &container, const std::function<void()> &inside)
    {
        // With a zero delay, inside runs only once Execute is waiting in its event loop, that is
        // once the container is on screen.
        QTimer::singleShot(0, &container, inside);
        // Fires after 5000 ms, reports a failure and closes the container so a test that never
        // closes it does not hang.
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, &container, [&container] {
            ADD_FAILURE() << "the container was left open";
            container.CloseForm();
        });
        safety.start(5000);
        container.Execute();
    }
};

TEST_F(FormContainerTest, CoversTheWorkAreaWithoutAMainWindow)
{
    auto container = TFormContainer::New();
    // No main window has been made here, so the container is a top-level window sized to the work
    // area.
    EXPECT_EQ(container->geometry(), workArea());
    EXPECT_EQ(container->windowTitle(), QString());
    EXPECT_FALSE(container->ProcCloseForm);
}

struct HostingCase
{
    const char *name;
    bool mainWindow;
    bool maximize;
};
void PrintTo(const HostingCase &row, std::ostream *os)
{
    *os << row.name;
}

class FormContainerHostingTest : public FormContainerTest,
                                 public ::testing::WithParamInterface<HostingCase>
{
};

TEST_P(FormContainerHostingTest, HostsTheViewContentAndGivesItBack)
{
    const HostingCase &row = GetParam();
    // The side area only exists when there is a main window; its parent is stored to check it is
    // given back afterwards.
    QWidget *apoio = nullptr;
    QWidget *apoioParent = nullptr;
    if (row.mainWindow) {
        apoio = principal().LayoutApoio;
        apoioParent = apoio->parentWidget();
    }
    std::unique_ptr<TFormJanelaSub> view(TFormBase::Create<TFormJanelaSub>());
    QWidget *backgroundParent = view->LayoutBackground->parentWidget();
    // Hidden first so the visible button inside the container proves the container showed it.
    view->SpeedButtonClose->setVisible(false);

    auto container = TFormContainer::New();
    container->SetFormView(view.get(), row.maximize);
    bool inside = false;
    execute(*container, [&] {
        inside = true;
        const QRect expectedArea
            = row.mainWindow ? principal().rect() : QRect(QPoint(0, 0), workArea().size());
        EXPECT_EQ(container->rect(), expectedArea);
        EXPECT_EQ(container->isWindow(), !row.mainWindow);
        const QRect host = container->RectangleContainter->geometry();
        if (row.maximize) {
            // The host leaves margins of 20 on each side, 50 at the top and 40 at the bottom. For
            // an area of 1000 by 700 it is 960 by 610 at (20, 50).
            EXPECT_EQ(host, expectedArea.adjusted(20, 50, -20, -40));
        } else {
            EXPECT_EQ(host.size(), QSize(400, 300));
            // Centred in the area its margins leave.
            EXPECT_EQ(host.center(), expectedArea.adjusted(20, 50, -20, -40).center());
        }
        EXPECT_EQ(view->LayoutBackground->parentWidget(), container->RectangleContainter);
        // The view's background fills the host from its top-left corner.
        EXPECT_EQ(view->LayoutBackground->geometry(), QRect(QPoint(0, 0), host.size()));
        if (apoio) {
            EXPECT_EQ(apoio->parentWidget(), container.get());
        }
        EXPECT_TRUE(view->SpeedButtonClose->Visible());
        EXPECT_FALSE(view->SpeedButtonMaximizar->Visible());
        // The view's close button closes the container, not the view.
        view->SpeedButtonClose->click();
    });
    EXPECT_TRUE(inside);
    EXPECT_FALSE(container->IsShowing());
    // Closing through the button closed only the container; the view itself is not closed.
    EXPECT_EQ(view->Closed, 0);
    EXPECT_EQ(view->LayoutBackground->parentWidget(), backgroundParent);
    if (apoio) {
        EXPECT_EQ(apoio->parentWidget(), apoioParent);
    }
    EXPECT_FALSE(view->SpeedButtonClose->Visible());
    EXPECT_TRUE(view->SpeedButtonMaximizar->Visible());
    // The view's own close procedure is back.
    view->ExecuteProcCloseForm();
    EXPECT_EQ(view->Closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Hosts,
                         FormContainerHostingTest,
                         ::testing::Values(HostingCase { "OverTheMainWindow", true, false },
                                           HostingCase { "OverTheMainWindowMaximized", true, true },
                                           HostingCase { "OwnWindow", false, false },
                                           HostingCase { "OwnWindowMaximized", false, true }),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormContainerTest, SideAreaStaysInTheMainWindowWhenAsked)
{
    QWidget *apoio = principal().LayoutApoio;
    std::unique_ptr<TFormJanelaSub> view(TFormBase::Create<TFormJanelaSub>());
    auto container = TFormContainer::New();
    // The setters return the container, so they chain. false keeps the side area where it is.
    container->SetModifyBackgroundApoio(false).SetFormView(view.get(), false);
    execute(*container, [&] {
        EXPECT_EQ(apoio->parentWidget(), &principal());
        container->CloseForm();
    });
    EXPECT_EQ(apoio->parentWidget(), &principal());
}

TEST_F(FormContainerTest, RefusedViewClosesTheContainerByItself)
{
    // User 7 gets an empty 304 reply for the permission query, which makes IsFormPermission false
    // for the view.
    login(7);
    backend.on("GET", "/form-permission", FakeReply::empty(304));
    std::unique_ptr<TFormJanelaSub> view(TFormBase::Create<TFormJanelaSub>());
    ASSERT_FALSE(view->IsFormPermission());
    auto container = TFormContainer::New();
    container->SetFormView(view.get(), false);
    // inside does nothing, so the container must close by itself, before the safety timer fires.
    // The background then goes into the view's scroll box content.
    execute(*container, [] {});
    EXPECT_FALSE(container->IsShowing());
    EXPECT_EQ(view->LayoutBackground->parentWidget(), view->VertScrollBoxForm->content());
    EXPECT_EQ(view->Closed, 0);
}

// The container waits as every modal window does, so a test plays the hosted view through the
// modal runner: no timer, and no loop left running when the step is done.
TEST_F(FormContainerTest, AModalScriptPlaysTheHostedViewInPlaceOfTheWait)
{
    std::unique_ptr<TFormJanelaSub> view(TFormBase::Create<TFormJanelaSub>());
    QWidget *backgroundParent = view->LayoutBackground->parentWidget();
    auto container = TFormContainer::New();
    container->SetFormView(view.get(), false);
    bool hosted = false;
    ModalScript script;
    // The script's step receives the hosted view and its container while Execute is waiting, and
    // closes it with the view's button.
    script.thenView<TFormJanelaSub>([&](TFormJanelaSub &AView, TFormContainer &AContainer) {
        hosted = AContainer.IsShowing()
            && AView.LayoutBackground->parentWidget() == AContainer.RectangleContainter;
        AView.SpeedButtonClose->click();
    });
    container->Execute();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(hosted);
    EXPECT_FALSE(container->IsShowing());
    EXPECT_EQ(view->LayoutBackground->parentWidget(), backgroundParent);
}

TEST_F(FormContainerTest, AViewAStepLeavesOpenIsGivenBackWhenTheCallerFreesTheContainer)
{
    QWidget *apoio = principal().LayoutApoio;
    std::unique_ptr<TFormJanelaSub> view(TFormBase::Create<TFormJanelaSub>());
    QWidget *backgroundParent = view->LayoutBackground->parentWidget();
    auto container = TFormContainer::New();
    container->SetFormView(view.get(), false);
    ModalScript script;
    // An empty step leaves the container open, so Execute returns with it still showing and
    // holding the side area.
    script.thenView<TFormJanelaSub>([](TFormJanelaSub &, TFormContainer &) {});
    container->Execute();
    EXPECT_TRUE(container->IsShowing());
    EXPECT_EQ(apoio->parentWidget(), container.get());

    // Destroying the container must give back the background and the side area and leave no
    // container layer among the main window's children.
    container.reset();
    EXPECT_EQ(view->LayoutBackground->parentWidget(), backgroundParent);
    EXPECT_EQ(apoio->parentWidget(), &principal());
    for (QWidget *child : principal().findChildren<QWidget *>())
        EXPECT_EQ(dynamic_cast<TFormContainer *>(child), nullptr) << "the layer stays";
}

TEST_F(FormContainerTest, WaitOverlayKeepsInputFromTheMainWindowUntilClosed)
{
    TFormPrincipalTeste &main = principal();
    auto *edit = new TEdit(main.LayoutPrincipal);
    int keys = 0;
    edit->OnKeyDown = [&](QObject *, int &, QChar &, Qt::KeyboardModifiers) { ++keys; };

    auto overlay = TFormContainer::New();
    // With no view set, Execute returns with the overlay showing as a child of the main window. It
    // covers the whole window, and its host rectangle is hidden.
    overlay->Execute();
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_EQ(overlay->parentWidget(), &main);
    EXPECT_EQ(overlay->geometry(), main.rect());
    EXPECT_FALSE(overlay->RectangleContainter->Visible());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // While the overlay shows, the key sent to the edit under it does not reach OnKeyDown. After
    // CloseForm the same event does.
    QCoreApplication::sendEvent(edit, &key);
    EXPECT_EQ(keys, 0);

    overlay->CloseForm();
    EXPECT_FALSE(overlay->isVisible());
    QCoreApplication::sendEvent(edit, &key);
    EXPECT_EQ(keys, 1);
}

TEST_F(FormContainerTest, OverlappingActionsEachCloseTheirOwnOverlay)
{
    principal();
    // Two worker actions, each with the overlay it showed; the first ends while the second runs.
    struct TAction
    {
        // The worker step waits, without polling, until the test releases it.
        std::mutex Mutex;
        std::condition_variable Released;
        bool Release = false;
        void release()
        {
            {
                const std::lock_guard lock(Mutex);
                Release = true;
            }
            // Notifies after the lock is dropped, so the woken waiter does not block on the mutex
            // again.
            Released.notify_all();
        }
        std::unique_ptr<TFormContainer> Overlay;
        // A QPointer, so it turns null when the overlay is destroyed. This is how the test sees
        // that an action freed its own overlay.
        QPointer<TFormContainer> Shown;
        bool Done = false;
    };
    auto first = std::make_shared<TAction>();
    auto second = std::make_shared<TAction>();
    const auto start = [](const std::shared_ptr<TAction> &action) {
        // The first callback creates and shows the action's overlay, and the second blocks until
        // the test releases it. The third frees the overlay and sets Done; the last ignores error
        // texts.
        TUtils::CustomThread(
            [action] {
                action->Overlay = TFormContainer::New();
                action->Overlay->Execute();
                action->Shown = action->Overlay.get();
            },
            [action] {
                std::unique_lock lock(action->Mutex);
                action->Released.wait(lock, [&] { return action->Release; });
            },
            [action](bool) {
                action->Overlay.reset();
                action->Done = true;
            },
            {},
            [](const QString &) {});
    };
    start(first);
    start(second);
    // Releases both workers and waits for both to finish. It is also used on the failure path so
    // no worker is left blocked on its condition variable.
    const auto finish = [&] {
        first->release();
        second->release();
        return waitFor([&] { return first->Done && second->Done; });
    };
    if (!waitFor([&] { return first->Shown && second->Shown; })) {
        finish();
        FAIL() << "the overlays were not shown";
    }
    EXPECT_NE(first->Shown, second->Shown);

    // Ending only the first action must free its overlay while the second's stays showing.
    first->release();
    EXPECT_TRUE(waitFor([&] { return first->Done; }));
    EXPECT_TRUE(first->Shown.isNull());
    EXPECT_FALSE(second->Shown.isNull());
    if (second->Shown) {
        EXPECT_TRUE(second->Shown->IsShowing());
    }

    EXPECT_TRUE(finish());
    EXPECT_TRUE(second->Shown.isNull());
}

} // namespace
