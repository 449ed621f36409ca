#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.SubCadastro.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"

#include "SpeedButton.h"

#include "support/MainWindowDrive.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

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

// The window's busy sign shows (one never shown stands disabled).
bool shown(TFormBaseMetodoCadastro &AForm)
{
    return AForm.AniIndicatorLoading->isVisible() && AForm.AniIndicatorLoading->isEnabled();
}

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

// A window closed while its record is read, opened again at once from the menu and the same
// record opened while the first read is still held: the new window shows that record once the
// reads go, and the first read reaches nothing.
TEST_F(CloseWhileARecordLoadsTest, AWindowOpenedAgainAfterAClosedLoadShowsItsOwnRecord)
{
    const QString nome = QStringLiteral("TFormCadastroPessoa");
    // Only the reads of the record are held: the list is read as usual.
    auto registro = std::make_shared<std::string>();
    demo.backend().setFallback([this, registro](const RecordedRequest &ARequest) {
        std::optional<FakeReply> reply = demo.answer(ARequest);
        // The record's own path segment: "/12" holds neither "/120" nor "/12x".
        const auto segmento = [&ARequest, registro] {
            const std::string &path = ARequest.path;
            for (std::size_t at = path.find(*registro); at != std::string::npos;
                 at = path.find(*registro, at + 1)) {
                const std::size_t end = at + registro->size();
                if (end == path.size() || path[end] == '/' || path[end] == '?')
                    return true;
            }
            return false;
        };
        if (reply && ARequest.method == "GET" && holding->load() && !registro->empty()
            && segmento()) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            reply->waitWhile = [held = holding, until] {
                return held->load() && std::chrono::steady_clock::now() < until;
            };
        }
        return reply;
    });
    const auto abrir = [this, &nome, registro](QPointer<TFormBaseMetodoCadastro> &AForm) {
        AForm = openRegistration(nome);
        if (!AForm)
            return QString();
        SearchUntilEditableRow(AForm);
        TFrameBaseAdapterCadastro *row = FirstEditableRow(AForm->VertScrollBoxDados);
        if (!row)
            return QString();
        const QString id = row->TagString;
        *registro = "/" + id.toStdString();
        holding->store(true);
        const std::size_t antes = demo.backend().requests().size();
        row->SpeedButtonEdit->click();
        return waitFor([this, antes] { return demo.backend().requests().size() > antes; })
            ? id
            : QString();
    };
    QPointer<TFormBaseMetodoCadastro> primeira;
    const QString id = abrir(primeira);
    ASSERT_FALSE(id.isEmpty());
    primeira->SpeedButtonClose->click();
    ASSERT_TRUE(waitFor([&] {
        FlushDeletes();
        return !primeira;
    }));

    QPointer<TFormBaseMetodoCadastro> segunda;
    ASSERT_EQ(abrir(segunda), id);
    dialogs.clearMessages();
    demo.backend().clearRequests();
    holding->store(false);
    waitIdle();
    FlushDeletes();

    ASSERT_TRUE(segunda);
    EXPECT_FALSE(segunda->IsListTabActive());
    EXPECT_EQ(segunda->EditID->text(), id);
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    for (const RecordedRequest &request : demo.backend().requests())
        EXPECT_FALSE(IsWrite(request)) << request.method << " " << request.path;
}

// The "Novo" road of every registration window on the same slow link: while the back end holds the
// reads of the new record's defaults, the window shows its busy sign; the close the clerk pressed
// meanwhile, which the window system hands over once the wait ends, closes the window (a new
// record asks whether to save it, answered "Não"); nothing is sent and nothing but questions is
// shown, the replies that come in afterwards included.
TEST_F(CloseWhileARecordLoadsTest, NovoShowsTheBusySignWhileItsDefaultsAreReadAndACloseClosesIt)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    int driven = 0;
    int read = 0;
    for (const QString &nome : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *opened = openRegistration(nome);
        if (!opened)
            continue;
        QPointer<TFormBaseMetodoCadastro> form = opened;
        // A child window opened on its own is no clerk's road.
        if (dynamic_cast<TFormBaseSubCadastro *>(form.data()) || !form->SpeedButtonNovo->isVisible()
            || !form->SpeedButtonNovo->isEnabled()) {
            closeRegistration(form);
            continue;
        }
        SCOPED_TRACE(nome.toStdString());
        ++driven;
        dialogs.clearMessages();
        demo.backend().clearRequests();
        holding->store(true);
        // Within the wait: once a read has come and the busy sign's delay has passed, the sign
        // is looked at and the replies let go.
        bool held = false;
        bool busy = false;
        QElapsedTimer sinceRead;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!held && !demo.backend().requests().empty()) {
                held = true;
                sinceRead.start();
            }
            if (held && holding->load()
                && sinceRead.elapsed() > TFormBaseView::BusySignDelayMs + 200) {
                busy = form && shown(*form);
                holding->store(false);
            }
        });
        watch.start(10);
        form->SpeedButtonNovo->click();
        watch.stop();
        holding->store(false);
        if (held) {
            ++read;
            EXPECT_TRUE(busy) << "no busy sign while the defaults were read";
        }
        ASSERT_TRUE(form);
        EXPECT_FALSE(shown(*form));

        clickAt(form->SpeedButtonClose, form->SpeedButtonClose->rect().center());
        const bool closed = waitFor([&] {
            FlushDeletes();
            return !form && !application.FormOpened(nome);
        });
        ASSERT_TRUE(closed) << "the close pressed while the defaults were read left it open";
        waitIdle();
        FlushDeletes();
        // Questions answered "Não" only (the window's own "Novo" may ask before it acts).
        for (const QString &mensagem : dialogs.messageTexts())
            EXPECT_TRUE(mensagem.startsWith(QStringLiteral("QUESTION:"))) << mensagem.toStdString();
        for (const RecordedRequest &request : demo.backend().requests())
            EXPECT_FALSE(IsWrite(request)) << request.method << " " << request.path;
        dialogs.clearMessages();
    }
    EXPECT_GT(driven, 0);
    EXPECT_GT(read, 0);
}

} // namespace
