#include "App.Adapter.Frame.MovimentacaoFinanceira.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.View.MovimentacaoFinanceira.h"

#include "Common.Lib.Utils.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/MainWindowDrive.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace hostedpermissions {

// A window a docked host creates at a click and acts in at once, reading the clerk's permissions
// in it as it is created.
struct THospedada
{
    const char *Nome;
    // The docked host, opened from its menu.
    const char *Hospedeiro;
    // The click that creates the window; a question on the way is answered ADialogs' way.
    std::function<void(TFormBaseView &, ScriptedDialogs &ADialogs)> Passo;
    // The window's class.
    const char *Janela;
};

void PrintTo(const THospedada &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

const THospedada kHospedadas[] = {
    { "CashTransfer",
      "TFormViewMovimentacaoFinanceira",
      [](TFormBaseView &AHost, ScriptedDialogs &) {
          auto &caixa = dynamic_cast<TFormViewMovimentacaoFinanceira &>(AHost);
          caixa.RectangleTransferencia->OnClick(caixa.RectangleTransferencia);
      },
      "TFormSubViewTransferenciaSaldo" },
    { "CashReversal",
      "TFormViewMovimentacaoFinanceira",
      [](TFormBaseView &AHost, ScriptedDialogs &ADialogs) {
          auto &caixa = dynamic_cast<TFormViewMovimentacaoFinanceira &>(AHost);
          caixa.SearchEditButtonPesquisar->click();
          const auto linha = [&caixa] {
              const auto rows
                  = caixa.VertScrollBoxDados->findChildren<TMovimentacaoFinanceiraFrameAdapter *>();
              return rows.isEmpty() ? nullptr : rows.first();
          };
          ASSERT_TRUE(waitFor([&] { return TUtils::RunningThreadCount() == 0 && linha(); }))
              << "no movement listed";
          waitIdle();
          // "Deseja estornar o lançamento?"
          ADialogs.answerQuestion(kYes);
          linha()->SpeedButtonEstornar->click();
      },
      "TFormSubViewEstornoMovimentacaoFinanceira" },
};

// The clerk's click on the window's close button, as the window system hands it over: posted to
// the main window and delivered by the event loop that serves the clerk's input.
void postClose(TFormBaseView &AForm)
{
    QWidget *button = AForm.SpeedButtonClose;
    QWidget *top = button->window();
    QWindow *window = top->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint global = button->mapToGlobal(button->rect().center());
    const QPointF at = top->mapFromGlobal(global);
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
        QCoreApplication::postEvent(
            window,
            new QMouseEvent(type,
                            at,
                            at,
                            global,
                            Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

// A clerk who is no administrator, on a slow link, clicks in a docked host the button that creates
// a window the host acts in at once: while the back end holds his permissions in that window, the
// host shows its busy sign, the close he presses meanwhile closes the host, the window never opens,
// and his permissions in it were asked for once.
class HostedWindowPermissionsTest : public MainWindowDrive,
                                    public ::testing::WithParamInterface<THospedada>
{
protected:
    HostedWindowPermissionsTest()
        : MainWindowDrive({ .Size = kOfficeScreen, .Activate = true, .CloseModals = true })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        {
            // The clerk logs in again behind the windows' back.
            const TTestsOwnRequests own(*this);
            fake.connection().Logar(QStringLiteral("atendente"),
                                    DigestSenha(QStringLiteral("atendente1234")));
        }
        // The permissions are held while the test holds them (a few seconds at most: a read the
        // step waits for fails the test instead of hanging it).
        demo.backend().setFallback([this](const RecordedRequest &ARequest) {
            std::optional<FakeReply> reply = demo.answer(ARequest);
            if (reply && ARequest.path == "/form-permission" && m_holding->load()) {
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                reply->waitWhile = [held = m_holding, until] {
                    return held->load() && std::chrono::steady_clock::now() < until;
                };
            }
            return reply;
        });
    }
    void TearDown() override
    {
        m_holding->store(false);
        MainWindowDrive::TearDown();
        demo.backend().setFallback(
            [this](const RecordedRequest &ARequest) { return demo.answer(ARequest); });
    }

    void modalShown(QWidget *AForm) override
    {
        if (auto *container = dynamic_cast<TFormContainer *>(AForm);
            container && container->FormView())
            m_modais << container->FormView()->ClassName();
    }

    std::size_t permissionReads(const QString &AClass)
    {
        std::size_t reads = 0;
        for (const RecordedRequest &request : demo.backend().requests("GET", "/form-permission"))
            reads += request.param("form-class") == AClass.toStdString();
        return reads;
    }

    std::shared_ptr<std::atomic<bool>> m_holding = std::make_shared<std::atomic<bool>>(false);
    QStringList m_modais;
};

TEST_P(HostedWindowPermissionsTest, TheHostShowsItsBusySignAndACloseClosesIt)
{
    const THospedada &caso = GetParam();
    const QString nome = QLatin1String(caso.Hospedeiro);
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    application.OpenForm(nullptr, nome);
    QPointer<TFormBaseView> host = application.FormOpened(nome);
    ASSERT_TRUE(host);
    host->AwaitOpening();
    waitIdle();
    ASSERT_TRUE(host && host->IsFormPermission()) << "the host did not open for the clerk";
    dialogs.clearMessages();
    demo.backend().clearRequests();
    m_modais.clear();

    // As soon as the held read came and the sign shows, the close is pressed, and the read is let
    // go once the host has gone (or a few seconds after the press, the close held back). A sign
    // that has not shown well past its delay lets the read go unpressed: with no sign standing
    // the wait takes no input.
    bool ocupada = false;
    bool pressionada = false;
    QElapsedTimer relogio;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!m_holding->load())
            return;
        if (!relogio.isValid()) {
            if (permissionReads(QLatin1String(caso.Janela)) == 0)
                return;
            relogio.start();
        }
        if (!pressionada) {
            ocupada = host && host->IsBusyIndicatorShown();
            if (ocupada) {
                pressionada = true;
                relogio.restart();
                postClose(*host);
            } else if (relogio.elapsed() > TFormBase::BusySignDelayMs + 700) {
                m_holding->store(false);
            }
            return;
        }
        if (!application.FormOpened(nome) || relogio.elapsed() > 3000)
            m_holding->store(false);
    });
    watch.start(10);
    m_holding->store(true);
    caso.Passo(*host, dialogs);
    watch.stop();
    m_holding->store(false);
    waitIdle();
    FlushDeletes();

    EXPECT_TRUE(relogio.isValid()) << "the window's permissions were not read";
    EXPECT_TRUE(ocupada) << "no busy sign on the host while the permissions were read";
    EXPECT_EQ(application.FormOpened(nome), nullptr)
        << "the close pressed while the permissions were read did not close the host";
    EXPECT_FALSE(m_modais.contains(QLatin1String(caso.Janela)))
        << "the window opened after its host closed";
    EXPECT_EQ(permissionReads(QLatin1String(caso.Janela)), 1u);
    // Nothing told: the questions asked before the read are the step's own.
    for (const QString &texto : dialogs.messageTexts())
        EXPECT_TRUE(texto.startsWith(QStringLiteral("QUESTION:"))) << texto.toStdString();
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
    if (QPointer<TFormBaseView> left = application.FormOpened(nome)) {
        left->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(Hospedadas,
                         HostedWindowPermissionsTest,
                         ::testing::ValuesIn(kHospedadas),
                         [](const ::testing::TestParamInfo<THospedada> &AInfo) {
                             return AInfo.param.Nome;
                         });

} // namespace hostedpermissions
