#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"

#include "SpeedButton.h"

#include "support/MainWindowDrive.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>

namespace {

// Every registration window with a stored record listed, on a slow link: the record opened for
// editing while the back end holds its reads shows the window's busy sign, and a close pressed
// meanwhile (on the wait laid over the window) closes the window at once; the reads that come in
// afterwards reach nothing, say nothing and send nothing.
class CloseWhileARecordLoadsTest : public MainWindowDrive
{
protected:
    CloseWhileARecordLoadsTest()
        : MainWindowDrive({ .Size = kOfficeScreen, .Activate = true, .CloseModals = true })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        // Each read the back end gets while the test holds them waits until it lets them go, or
        // for a few seconds at most: a read the window waits for on its own thread fails the
        // test instead of hanging it.
        demo.backend().setFallback([this](const RecordedRequest &ARequest) {
            std::optional<FakeReply> reply = demo.answer(ARequest);
            if (reply && ARequest.method == "GET" && holding->load()) {
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                reply->waitWhile = [held = holding, until] {
                    return held->load() && std::chrono::steady_clock::now() < until;
                };
            }
            return reply;
        });
    }
    void TearDown() override
    {
        holding->store(false);
        MainWindowDrive::TearDown();
        demo.backend().setFallback(
            [this](const RecordedRequest &ARequest) { return demo.answer(ARequest); });
    }

    std::shared_ptr<std::atomic<bool>> holding = std::make_shared<std::atomic<bool>>(false);
};

bool IsWrite(const RecordedRequest &ARequest)
{
    return ARequest.method != "GET";
}

TEST_F(CloseWhileARecordLoadsTest, TheBusySignShowsAndACloseClosesTheWindow)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    int driven = 0;
    for (const QString &nome : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *opened = openRegistration(nome);
        if (!opened)
            continue;
        QPointer<TFormBaseMetodoCadastro> form = opened;
        SearchUntilEditableRow(form);
        TFrameBaseAdapterCadastro *row = FirstEditableRow(form->VertScrollBoxDados);
        if (!row) {
            closeRegistration(form);
            continue;
        }
        SCOPED_TRACE(nome.toStdString());
        ++driven;
        dialogs.clearMessages();
        demo.backend().clearRequests();
        holding->store(true);
        row->SpeedButtonEdit->click();
        ASSERT_TRUE(waitFor([this] { return !demo.backend().requests().empty(); }))
            << "the record was not read";
        EXPECT_TRUE(form->AniIndicatorLoading->isVisible()) << "no busy sign while it is read";

        const QPoint global
            = form->SpeedButtonClose->mapToGlobal(form->SpeedButtonClose->rect().center());
        QWidget *under = nullptr;
        if (TFormContainer *overlay = TFormContainer::ShowingWaitOverlay()) {
            under = overlay->childAt(overlay->mapFromGlobal(global));
            if (!under)
                under = overlay;
        } else {
            under = form->SpeedButtonClose;
        }
        clickAt(under, under->mapFromGlobal(global));
        const bool closed = waitFor([&] {
            FlushDeletes();
            return !form && !application.FormOpened(nome);
        });
        ASSERT_TRUE(closed)
            << "the close pressed while the record was read did not close the window";
        EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(u'|').toStdString();

        holding->store(false);
        waitIdle();
        FlushDeletes();
        EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << "the reads that came in afterwards: "
            << dialogs.messageTexts().join(u'|').toStdString();
        for (const RecordedRequest &request : demo.backend().requests())
            EXPECT_FALSE(IsWrite(request)) << request.method << " " << request.path;
        dialogs.clearMessages();
    }
    EXPECT_GT(driven, 0);
}

} // namespace
