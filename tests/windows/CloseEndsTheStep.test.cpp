#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Form.Cadastro.Pessoa.h"
#include "App.View.AtualizacaoTitular.h"
#include "App.View.Sub.AtualizarParentescoTitular.h"
#include "App.View.RecebimentoContrato.h"
#include "App.View.Sub.OrdemServico.JustificativaCancelamento.h"
#include "App.Base.View.OperacaoContrato.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Utils.h"
#include "App.Lib.WaitInputPolicy.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Menu.Item.h"
#include "App.Lib.Menu.Top.h"

#include "Edit.h"
#include "Memo.h"
#include "MultiView.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ClerkInput.h"
#include "support/HostedView.h"
#include "support/MainWindowDrive.h"
#include "support/MenuPrintChoice.h"
#include "support/RegisteredWindows.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// How the back end answers a post it held: as it answers, refusing it, or not at all (it stored
// the record and fell over before its reply: the client cannot know). A read refused fails.
enum class TPostFate { Answered, Refused, Unknown };

const QString kRecusa = QStringLiteral("WARNING:Registro recusado pelo servidor.");
const QString kFalhaNaLeitura = QStringLiteral("ERROR:Falha na pesquisa.");
const QString kDesfechoIncerto
    = QStringLiteral("WARNING:O servidor não respondeu a tempo e não se sabe se o registro foi");

// Which of the requests a step makes the back end holds the replies of: from the From-th on
// (counted from the step's start), or from the first whose path holds Path.
struct THoldRule
{
    int From = 0;
    std::string Path;
    // The requests of this method are counted and held (a post's reply, say).
    std::string Method = "GET";
    // The first request held is answered so.
    TPostFate Fate = TPostFate::Answered;
    // The step waits while a lookup's search reads, with no busy sign (its window shows once the
    // rows are in).
    bool Search = false;
    // How long a held reply may wait for a step to wait on it (a read sent ahead, taken later).
    int TakenWithinMs = 1000;
    // Only the requests whose path holds Path are held, not every one after the first.
    bool Only = false;
    // The requests whose path holds this are held too, until let go on their own (LetGoAlso).
    std::string Also;
};

// The clerk's answers to the closes he presses during one wait, in turn: "Sim" then "Sim" is a
// second close before the save the first asked for has run.
using TAnswers = std::vector<int>;

// Shared with the back end's thread: the rule, what it saw, and whether the held replies go.
struct THold
{
    std::mutex Mutex;
    std::condition_variable LetGo;
    THoldRule Rule;
    bool Armed = false;
    bool Holding = false;
    int Requests = 0;
    std::atomic<bool> Released { false };
    std::atomic<bool> AlsoReleased { false };
    std::atomic<int> AlsoHeld { 0 };

    void release()
    {
        {
            const std::lock_guard lock(Mutex);
            Released = true;
            AlsoReleased = true;
        }
        LetGo.notify_all();
    }
};

// What a step did while the back end held a reply and the clerk pressed a close.
struct TStepClosed
{
    // The close was pressed while the step waited on a held reply, and taken (asked, or the
    // window went, or it waits for the record's save) while the reply was still held.
    bool Pressed = false;
    bool Taken = false;
    // The window had gone as the close was taken.
    bool GoneAtOnce = false;
    // The close, pressed then, asks the save's question: the record changed since it was shown.
    bool ShouldAsk = false;
    // The requests the back end had got and the messages shown as the close was pressed.
    std::size_t Requests = 0;
    qsizetype Messages = 0;
    // The requests of the rule's method the step made in all.
    int Made = 0;
    // The closes pressed and taken during the wait.
    int Closes = 0;
    // The clerk clicked the main window's menu once his close had taken the window, the reply
    // still held; and the click acted (at once, or once the reply was in).
    bool MenuClicked = false;
    bool MenuActed = false;
};

// What the step the close was pressed in is, for the rule of the close.
enum class TPasso {
    // A wait of the record's own save before its post (its checks, the lookups it confirms, its
    // rows' read-backs) or after it (what follows the record stored).
    RecordSave,
    // The record's post out.
    RecordPost,
    // A step that is no save of the record: a child row's own ✓, a lookup's read, a check-list.
    OtherStep,
};

// A close the clerk presses at any moment is his close, one rule for every window and every
// wait: it asks as every close asks whenever the record changed; "Não" ends the step where it
// stands and the window goes, nothing of the step after; "Sim" stores the record once (the save
// under way is the answer; a step that is no save ends, then the save runs), and a refused or
// failed save keeps the window and says why. A close pressed while the record's post is out
// asks nothing: the window goes once the record is stored, and stays, told, when the back end
// refuses it or its outcome is unknown.
class CloseEndsTheStepTest : public MainWindowDrive
{
protected:
    CloseEndsTheStepTest()
        : MainWindowDrive(
            { .Size = kOfficeScreen, .Activate = true, .ShowFailures = true, .CloseModals = true })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        demo.backend().setFallback([this, hold = m_hold](const RecordedRequest &ARequest) {
            std::optional<FakeReply> reply = demo.answer(ARequest);
            std::unique_lock lock(hold->Mutex);
            if (!hold->Armed || ARequest.method != hold->Rule.Method)
                return reply;
            if (reply && !hold->Rule.Also.empty()
                && ARequest.path.find(hold->Rule.Also) != std::string::npos) {
                ++hold->AlsoHeld;
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                reply->waitWhile = [hold, until] {
                    return !hold->AlsoReleased && std::chrono::steady_clock::now() < until;
                };
                return reply;
            }
            const int request = hold->Requests++;
            const bool first = !hold->Holding;
            if (!hold->Holding)
                hold->Holding = hold->Rule.Path.empty()
                    ? request >= hold->Rule.From
                    : ARequest.path.find(hold->Rule.Path) != std::string::npos;
            if (!reply || !hold->Holding || hold->Released)
                return reply;
            if (hold->Rule.Only && ARequest.path.find(hold->Rule.Path) == std::string::npos)
                return reply;
            // A reply no step takes is let go within a few seconds: the test fails, it does
            // not hang.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            if (first && ARequest.method != "GET" && hold->Rule.Fate == TPostFate::Unknown) {
                hold->LetGo.wait_until(lock, until, [&hold] { return bool(hold->Released); });
                reply->dropConnection = true;
                return reply;
            }
            if (first && hold->Rule.Fate == TPostFate::Refused)
                reply = ARequest.method == "GET"
                    ? FakeReply::text(kFalhaNaLeitura.toStdString(), 500)
                    : FakeReply::text(kRecusa.toStdString(), 400);
            reply->waitWhile = [hold, until] {
                return !hold->Released && std::chrono::steady_clock::now() < until;
            };
            return reply;
        });
        // The main window's top menu, as the clerk finds it: a click shows its items.
        m_menu = std::make_unique<TButtonTopMenu>();
        m_menu->SetText(QStringLiteral("CADASTROS"));
        m_menu->SetMultiViewMenu(principal->MultiViewMenu);
        m_menu->SetParent(principal->LayoutTopMenu);
        auto item = std::make_unique<TButtonItemMenu>();
        item->SetText(QStringLiteral("Pessoas"));
        item->SetFormClassName(QStringLiteral("TFormCadastroPessoa"));
        item->OnClick = [](QObject *Sender) {
            TDravikHandleException::Guard(
                [Sender] { TApplicationZunta::GetInstance().OpenForm(Sender); });
        };
        m_menu->SubMenu().push_back(std::move(item));
    }
    void TearDown() override
    {
        m_menu.reset();
        m_hold->release();
        {
            const std::lock_guard lock(m_hold->Mutex);
            m_hold->Armed = false;
        }
        MainWindowDrive::TearDown();
        demo.backend().setFallback(
            [this](const RecordedRequest &ARequest) { return demo.answer(ARequest); });
    }

    // A step of AForm, or of a window it holds, waits under a busy sign.
    static bool stepWaits(const TFormBase &AForm)
    {
        if (AForm.IsBusy())
            return true;
        for (const QWidget *child : AForm.findChildren<QWidget *>())
            if (const auto *held = dynamic_cast<const TFormBase *>(child); held && held->IsBusy())
                return true;
        if (const auto *cadastro = dynamic_cast<const TFormBaseMetodoCadastro *>(&AForm))
            for (const QPointer<TFormBaseMetodoCadastro> &child : cadastro->ListSubCadastros())
                if (child && stepWaits(*child))
                    return true;
        return false;
    }

    void armHold(const THoldRule &ARule)
    {
        const std::lock_guard lock(m_hold->Mutex);
        m_hold->Rule = ARule;
        m_hold->Holding = false;
        m_hold->Requests = 0;
        m_hold->Released = false;
        m_hold->AlsoReleased = false;
        m_hold->AlsoHeld = 0;
        m_hold->Armed = true;
    }
    bool holding()
    {
        const std::lock_guard lock(m_hold->Mutex);
        return m_hold->Holding;
    }
    // The held replies go, and nothing more is held; the requests of the rule's method made.
    int disarmHold()
    {
        m_hold->release();
        const std::lock_guard lock(m_hold->Mutex);
        m_hold->Armed = false;
        return m_hold->Requests;
    }

    // Runs AStep of the window ANome shows with the replies ARule names held; once the step
    // waits on one, the clerk presses the window's close, and again once it is taken for each
    // further answer in AAnswers (the questions answered in turn); the replies are let go as soon
    // as the last close is taken: asked, the window gone, or waiting for the record's save (or a
    // few seconds later, when it is never taken). A close that took the window while the reply
    // was held is followed by the clerk's click on the main window's menu before it goes.
    TStepClosed closeWhileItWaits(TFormBaseView *AForm,
                                  const QString &ANome,
                                  const THoldRule &ARule,
                                  const TAnswers &AAnswers,
                                  const std::function<void()> &AStep)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        const QPointer<TFormBaseView> form = AForm;
        const QPointer<TFormBaseMetodoCadastro> cadastro
            = dynamic_cast<TFormBaseMetodoCadastro *>(AForm);
        dialogs.clearMessages();
        dialogs.answerAllQuestions(AAnswers.back());
        // The save's question of each close answered in turn; any other question as the last.
        int asked = 0;
        if (AAnswers.size() > 1)
            dialogs.onMessage([&asked, &AAnswers](const TMessageRequest &AMessage) {
                if (AMessage.Message != kSaveQuestion)
                    return 0;
                return AAnswers[std::min<std::size_t>(asked++, AAnswers.size() - 1)];
            });
        const auto answered = qScopeGuard([this, &AAnswers] {
            if (AAnswers.size() > 1)
                dialogs.onMessage({});
        });
        demo.backend().clearRequests();
        armHold(ARule);
        TStepClosed run;
        QElapsedTimer clock;
        QTimer watch;
        qsizetype messagesAtPress = 0;
        // The last close taken: asked, the window gone, or waiting for the record's save.
        const auto taken = [&] {
            run.Taken = !application.FormOpened(ANome)
                || dialogs.messageTexts().size() > messagesAtPress
                || (cadastro && cadastro->IsClosingOnceStored() && run.Closes == 1);
            run.GoneAtOnce = run.Taken && !application.FormOpened(ANome);
        };
        const auto press = [&] {
            messagesAtPress = dialogs.messageTexts().size();
            ++run.Closes;
            pressAsTheClerk(form->SpeedButtonClose);
            clock.restart();
        };
        const auto waits = [&] {
            // A post waits under the window's wait overlay.
            const bool posting
                = m_hold->Rule.Method != "GET" && TFormContainer::ShowingWaitOverlay();
            const bool searching
                = ARule.Search && !TApplicationZunta::GetInstance().OpenedPesquisa.isNull();
            return form && (stepWaits(*form) || posting || searching);
        };
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (m_hold->Released || !holding())
                return;
            if (!clock.isValid())
                clock.start();
            if (run.MenuClicked) {
                m_hold->release();
                return;
            }
            if (!run.Pressed) {
                if (waits()) {
                    run.Pressed = true;
                    run.Requests = demo.backend().requests().size();
                    run.Messages = dialogs.messageTexts().size();
                    run.ShouldAsk = cadastro && !cadastro->IsListTabActive()
                        && !cadastro->IsReadOnly() && !cadastro->IsSaved()
                        && !cadastro->IsReadingRecord();
                    press();
                } else if (clock.elapsed() > ARule.TakenWithinMs) {
                    // A request no step of the window waits on (a read sent ahead, say).
                    m_hold->release();
                }
                return;
            }
            taken();
            if (!run.Taken) {
                if (clock.elapsed() > 3000)
                    m_hold->release();
                return;
            }
            // A further close while the same wait goes on.
            if (run.Closes < int(AAnswers.size()) && form && !run.GoneAtOnce) {
                press();
                run.Taken = false;
                return;
            }
            // The window went while its step still waits: what the clerk gives now is his.
            if (run.GoneAtOnce) {
                run.MenuClicked = true;
                clickAsTheClerk(m_menu->Rectangle());
                return;
            }
            m_hold->release();
        });
        watch.start(5);
        AStep();
        watch.stop();
        // The step ended with its reply still held (a wait the close ends at once).
        if (run.Pressed && !m_hold->Released && !run.MenuClicked) {
            taken();
            if (run.GoneAtOnce) {
                run.MenuClicked = true;
                clickAsTheClerk(m_menu->Rectangle());
            }
        }
        run.Made = disarmHold();
        waitIdle();
        FlushDeletes();
        if (run.MenuClicked) {
            run.MenuActed = waitFor([this] { return principal->MultiViewMenu->isShowed(); }, 2000);
            principal->MultiViewMenu->hideMaster();
            waitIdle();
        }
        return run;
    }

    // The rule broken by what followed a close pressed in a step of AKind of the window ANome
    // shows, as lines of faults named by AStep.
    QStringList ruleBroken(const TStepClosed &ARun,
                           const QString &ANome,
                           const QString &AStep,
                           TPasso AKind,
                           const TAnswers &AAnswers,
                           TPostFate AFate = TPostFate::Answered)
    {
        QStringList faults;
        // The step and what the close's answer started have ended: a window that went has left
        // the application's windows.
        FlushDeletes();
        const bool isGone = !TApplicationZunta::GetInstance().FormOpened(ANome);
        QStringList told = dialogs.messageTexts().mid(ARun.Messages);
        // Each close asks as every close asks; the answer to the last one is the clerk's word.
        int asks = 0;
        while (told.value(0) == kSaveQuestion) {
            told.removeFirst();
            ++asks;
        }
        const bool asked = asks > 0;
        const int answer
            = AAnswers[std::min<std::size_t>(std::max(asks, 1) - 1, AAnswers.size() - 1)];
        const bool goesNow = AKind != TPasso::RecordPost && (!asked || answer == kNo);
        std::vector<std::pair<std::string, std::string>> sent;
        const std::vector<RecordedRequest> requests = demo.backend().requests();
        for (std::size_t at = ARun.Requests; at < requests.size(); ++at)
            if (requests[at].method != "GET")
                sent.emplace_back(requests[at].method, requests[at].path);
        const auto sentText = [&sent] {
            QStringList lines;
            for (const auto &[method, path] : sent)
                lines << QString::fromStdString(method + ' ' + path);
            return lines.join(u", ");
        };
        const std::set<std::pair<std::string, std::string>> distinct(sent.begin(), sent.end());
        const auto fault = [&faults, &AStep](const QString &AText) {
            faults << AStep + QStringLiteral(": ") + AText;
        };
        if (ARun.MenuClicked && !ARun.MenuActed)
            fault(QStringLiteral("the click on the menu after the close went nowhere"));
        if (asked && asks != ARun.Closes)
            fault(QStringLiteral("asked ") + QString::number(asks) + QStringLiteral(" times at ")
                  + QString::number(ARun.Closes) + QStringLiteral(" closes"));
        if (AKind == TPasso::RecordPost) {
            if (asked)
                fault(QStringLiteral("asked while the record's post was out"));
            if (!sent.empty())
                fault(QStringLiteral("sent after the close: ") + sentText());
            if (AFate == TPostFate::Answered) {
                if (!isGone)
                    fault(QStringLiteral("the window stayed once its record was stored"));
                if (!told.isEmpty())
                    fault(QStringLiteral("shown after the close: ") + told.join(u'|'));
            } else {
                if (isGone)
                    fault(QStringLiteral("the window went on a save not known stored"));
                const bool said = AFate == TPostFate::Refused
                    ? told == QStringList { kRecusa }
                    : told.size() == 1 && told.first().startsWith(kDesfechoIncerto);
                if (!said)
                    fault(QStringLiteral("told after the close: ") + told.join(u'|'));
            }
        } else {
            if (asked != ARun.ShouldAsk)
                fault(asked ? QStringLiteral("asked on a record not changed")
                            : QStringLiteral("not asked"));
            if (goesNow) {
                if (!ARun.GoneAtOnce || !isGone)
                    fault(QStringLiteral("the window did not go at the close"));
                if (!sent.empty())
                    fault(QStringLiteral("sent after the close: ") + sentText());
                if (!told.isEmpty())
                    fault(QStringLiteral("shown after the close: ") + told.join(u'|'));
            } else {
                if (distinct.size() != sent.size())
                    fault(QStringLiteral("stored twice: ") + sentText());
                if (AKind == TPasso::OtherStep && isGone)
                    fault(QStringLiteral("the window went after the step's own save"));
                // The save's own questions (asked before its post) are no word after it.
                const bool saidAfter
                    = std::any_of(told.cbegin(), told.cend(), [](const QString &AText) {
                          return !AText.startsWith(QStringLiteral("QUESTION:"));
                      });
                if (isGone && (sent.empty() || saidAfter))
                    fault(QStringLiteral("went on a save that did not store: ") + sentText()
                          + QStringLiteral(" / ") + told.join(u'|'));
                if (!isGone && told.isEmpty())
                    fault(QStringLiteral("the save stored nothing and said nothing"));
            }
        }
        dialogs.clearMessages();
        return faults;
    }

    // The window, still open, closed without saving anything.
    void closeLeftOpen(const QPointer<TFormBaseView> &AForm)
    {
        if (AForm) {
            dialogs.answerAllQuestions(kNo);
            AForm->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
        }
        dialogs.clearMessages();
    }

    // The registration window of the class, as its menu row opens it; another window it opened
    // is closed, and null returned.
    QPointer<TFormBaseMetodoCadastro> openOnly(const QString &ANome)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, ANome);
        waitIdle();
        dialogs.clearMessages();
        QPointer<TFormBaseView> view = application.FormOpened(ANome);
        QPointer<TFormBaseMetodoCadastro> form
            = dynamic_cast<TFormBaseMetodoCadastro *>(view.data());
        if (view && !form) {
            view->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
            dialogs.clearMessages();
        }
        return form;
    }

    // The window's first stored record opened for editing; null when there is none.
    QPointer<TFormBaseMetodoCadastro> openStored(const QString &ANome)
    {
        const QPointer<TFormBaseMetodoCadastro> form = openOnly(ANome);
        if (form && EditFirstListedRecord(form)) {
            dialogs.clearMessages();
            return form;
        }
        if (form)
            closeRegistration(form);
        return nullptr;
    }

    // The child windows the groups of AForm show, in the order of its groups.
    static std::vector<QPointer<TFormBaseMetodoCadastro>> childrenOf(TFormBaseMetodoCadastro &AForm)
    {
        std::vector<QPointer<TFormBaseMetodoCadastro>> children;
        for (const auto &group : AForm.ListMenuGrupo()) {
            auto *child = dynamic_cast<TFormBaseMetodoCadastro *>(group->FormSubCadastro.data());
            if (child && child != &AForm)
                children.emplace_back(child);
        }
        return children;
    }
    // The group of AForm that shows AChild, clicked.
    static void showChild(TFormBaseMetodoCadastro &AForm, const TFormBaseMetodoCadastro *AChild)
    {
        for (const auto &group : AForm.ListMenuGrupo())
            if (group->FormSubCadastro.data() == AChild) {
                group->Click();
                waitIdle();
                return;
            }
    }

    // The first stored row of each child list the window's groups show opened for editing: the
    // window's save saves each with it.
    void openChildRows(TFormBaseMetodoCadastro &AForm)
    {
        const QPointer<TFormBaseMetodoCadastro> form = &AForm;
        for (const auto &group : AForm.ListMenuGrupo()) {
            if (!form)
                return;
            group->Click();
            waitIdle();
            for (const QPointer<TFormBaseMetodoCadastro> &child : AForm.ListSubCadastros()) {
                if (!child || !child->IsListTabActive() || !child->VertScrollBoxDados->isVisible())
                    continue;
                if (TFrameBaseAdapterCadastro *row = FirstEditableRow(child->VertScrollBoxDados)) {
                    row->SpeedButtonEdit->click();
                    waitIdle();
                }
            }
        }
        dialogs.clearMessages();
    }

    // The clerk's press of a close: each one apart from the one before, as a clerk's presses are
    // (two at one place in a moment are a double click's).
    void pressAsTheClerk(QWidget *AClose)
    {
        const QPoint apart(++m_presses % 2 == 0 ? 8 : -8, 0);
        clickAsTheClerk(AClose, 1, AClose->rect().center() + apart);
    }

    // ATyped typed into AEdit as the clerk types it, without Enter; false when it did not arrive.
    static bool typed(TEdit *AEdit, const QString &ATyped)
    {
        AEdit->setFocus();
        AEdit->selectAll();
        typeTextAsTheClerk(AEdit, ATyped);
        return waitFor([&] { return AEdit->text() == ATyped; }, 5000);
    }

    // Enter in the window's focused field, as the clerk gives it: returns once the search it
    // starts has got where it leads (its window shown, its record picked, nothing found), its
    // window gone or not.
    static void enterProcura(TFormBaseView &)
    {
        QWidget *foco = QApplication::focusWidget();
        if (!foco)
            return;
        typeAsTheClerk(foco, Qt::Key_Return, QStringLiteral("\r"));
        waitFor([] { return !TApplicationZunta::GetInstance().OpenedPesquisa.isNull(); }, 2000);
        waitFor(
            [] {
                const TPesquisa *pesquisa = TApplicationZunta::GetInstance().OpenedPesquisa;
                return !pesquisa || !pesquisa->FormPesquisa()
                    || pesquisa->FormPesquisa()->RectanglePrincipal->isVisible();
            },
            10000);
    }
    std::shared_ptr<THold> m_hold = std::make_shared<THold>();
    int m_presses = 0;
    std::unique_ptr<TButtonTopMenu> m_menu;
};

// The clerk's answers to the closes of a wait, taken in turn by the drives: one close answered
// "Sim" or "Não", or a second close during the same wait, answered "Sim" or "Não" after a "Sim".
const TAnswers kAnswerPatterns[] = { { kYes }, { kNo }, { kYes, kYes }, { kYes, kNo } };

QString answersText(const TAnswers &AAnswers)
{
    QStringList texts;
    for (const int answer : AAnswers)
        texts << (answer == kYes ? QStringLiteral("Sim") : QStringLiteral("Não"));
    return texts.join(QStringLiteral(" then "));
}

// Every registration window, its first stored record opened (the first stored row of each child
// list opened with it, when so the save goes through), and saved: for each read the save waits on
// in turn (its lookups, its totals, its children's own steps, what follows the record stored),
// the clerk presses the close while the back end holds the reply, answering "Sim" at one read and
// "Não" at the next; then its post held, answered, refused or of unknown outcome, window by
// window in turn.
TEST_F(CloseEndsTheStepTest, EveryWindowsSaveEndsAsItsCloseIsAnswered)
{
    constexpr int kReadsDriven = 12;
    const TPostFate fates[] = { TPostFate::Refused, TPostFate::Unknown, TPostFate::Answered };
    QStringList faults;
    QStringList closed;
    int posts = 0;
    for (const QString &nome : RegisteredWindowNames()) {
        bool pressedAny = false;
        bool postDriven = false;
        for (const bool children : { true, false }) {
            if (pressedAny)
                break;
            int read = 0;
            while (read <= kReadsDriven) {
                QPointer<TFormBaseMetodoCadastro> form = openStored(nome);
                if (!form)
                    break;
                if (children)
                    openChildRows(*form);
                // Reopened after each close that closed it; a save that went through is saved
                // again as it stands.
                bool more = false;
                while (form && read <= kReadsDriven) {
                    const bool post = read == kReadsDriven;
                    const TAnswers answers = post ? TAnswers { kNo } : kAnswerPatterns[read % 4];
                    const TPostFate fate = fates[posts % 3];
                    const THoldRule rule = post ? THoldRule { .Method = "POST", .Fate = fate }
                                                : THoldRule { .From = read };
                    const TStepClosed run = closeWhileItWaits(
                        form, nome, rule, answers, [&form] { form->SpeedButtonSalvar->click(); });
                    QString step = nome + QStringLiteral(" / ");
                    if (post)
                        step += QStringLiteral("post ")
                            + QLatin1String(fate == TPostFate::Answered ? "answered"
                                                : fate == TPostFate::Refused
                                                ? "refused"
                                                : "of unknown outcome");
                    else
                        step += QStringLiteral("read ") + QString::number(read)
                            + QStringLiteral(" / ") + answersText(answers);
                    if (run.Pressed) {
                        pressedAny = true;
                        closed << step;
                        faults << ruleBroken(run,
                                             nome,
                                             step,
                                             post ? TPasso::RecordPost : TPasso::RecordSave,
                                             answers,
                                             fate);
                        if (post) {
                            postDriven = true;
                            ++posts;
                            read = kReadsDriven + 1;
                        } else {
                            ++read;
                        }
                        more = read <= kReadsDriven;
                        break;
                    }
                    // The save made fewer reads than the one to hold: its post is next, once.
                    if (!post && run.Made <= read)
                        read = postDriven ? kReadsDriven + 1 : kReadsDriven;
                    else
                        ++read;
                    more = read <= kReadsDriven;
                }
                closeLeftOpen(form.data());
                if (!more)
                    break;
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The saves that wait on the back end before their post are among those driven: the contract's
    // (its total) and the service order's; and posts of every fate.
    const auto reached = [&closed](const QString &AStep) { return closed.filter(AStep).size(); };
    EXPECT_GE(reached(QStringLiteral("TFormCadastroContrato / read")), 1)
        << closed.join(u'\n').toStdString();
    EXPECT_GE(reached(QStringLiteral("TFormCadastroOrdemServico / read")), 1)
        << closed.join(u'\n').toStdString();
    for (const char *fate : { "post answered", "post refused", "post of unknown outcome" })
        EXPECT_GE(reached(QLatin1String(fate)), 1) << closed.join(u'\n').toStdString();
    RecordProperty("closesTaken", int(closed.size()));
}

// Every child window of every registration window: a stored row of it opened and its own ✓
// pressed, then a new row with a code typed without Enter into its first lookup and its ✓
// pressed (which looks the code up first); where the ✓ waits on the back end, the clerk presses
// the window's close, answering "Sim" at one and "Não" at the next. A child row's ✓ is no save
// of the record: the close asks, and "Sim" saves the record once its step has ended.
TEST_F(CloseEndsTheStepTest, EveryChildRowsOwnSaveThatWaitsIsEndedByTheClerksClose)
{
    QStringList faults;
    QStringList closed;
    int presses = 0;
    for (const QString &nome : RegisteredWindowNames()) {
        for (const bool novo : { false, true }) {
            std::size_t next = 0;
            QPointer<TFormBaseMetodoCadastro> form;
            for (;;) {
                if (!form) {
                    form = novo ? openOnly(nome) : openStored(nome);
                    // A child window opened on its own is none of the clerk's.
                    if (!form || form->IsSubForm())
                        break;
                    if (novo) {
                        if (!form->IsListTabActive() || !IsClickable(form->SpeedButtonNovo))
                            break;
                        form->SpeedButtonNovo->click();
                        waitIdle();
                        dialogs.clearMessages();
                    }
                }
                const std::vector<QPointer<TFormBaseMetodoCadastro>> children = childrenOf(*form);
                if (next >= children.size())
                    break;
                const QPointer<TFormBaseMetodoCadastro> child = children[next++];
                if (!child)
                    continue;
                showChild(*form, child);
                if (!child->IsListTabActive() || !child->VertScrollBoxDados->isVisible())
                    continue;
                if (novo) {
                    if (!IsClickable(child->SpeedButtonNovo))
                        continue;
                    child->SpeedButtonNovo->click();
                    waitIdle();
                    TEdit *lookup = nullptr;
                    for (const std::unique_ptr<TItemControl> &item :
                         child->Presenter()->ListControlsFill())
                        if (auto *edit = qobject_cast<TEdit *>(item->Control()); edit && !lookup
                            && !item->ClassPesquisa().isEmpty() && IsClickable(edit))
                            lookup = edit;
                    if (!lookup || !typed(lookup, QStringLiteral("1"))) {
                        dialogs.clearMessages();
                        continue;
                    }
                } else {
                    TFrameBaseAdapterCadastro *row = FirstEditableRow(child->VertScrollBoxDados);
                    if (!row)
                        continue;
                    row->SpeedButtonEdit->click();
                    waitIdle();
                }
                if (child->IsListTabActive() || !IsClickable(child->SpeedButtonSalvar))
                    continue;
                dialogs.clearMessages();
                const TAnswers &answers = kAnswerPatterns[presses % 4];
                const QString step = nome + QStringLiteral(" / ")
                    + (novo ? QStringLiteral("new row of ") : QStringLiteral("row of "))
                    + child->ClassName() + QStringLiteral(" / ") + answersText(answers);
                const TStepClosed run
                    = closeWhileItWaits(form, nome, THoldRule {}, answers, [&child] {
                          child->SpeedButtonSalvar->click();
                      });
                if (!run.Pressed)
                    continue;
                ++presses;
                closed << step;
                faults << ruleBroken(run, nome, step, TPasso::OtherStep, answers);
                // A window that stayed goes on to its next child; one that went is opened anew.
                FlushDeletes();
            }
            closeLeftOpen(form.data());
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The ✓ of a row read back (the contract's member) and a typed lookup's are among those
    // driven.
    EXPECT_GE(closed.filter(QStringLiteral("row of TFormSubCadastroDependenteContrato")).size(), 1)
        << closed.join(u'\n').toStdString();
    EXPECT_GE(closed.filter(QStringLiteral("new row of")).size(), 1)
        << closed.join(u'\n').toStdString();
    RecordProperty("closesTaken", int(closed.size()));
}

// Every child window of every registration window, on a new record: a new row, a text typed into
// its first lookup and Enter (a search by text, its window shown once its rows are in), its read
// held; the clerk presses the window's close and answers "Não". The close is taken at once, as in
// the record's own fields: the window goes while the search is out, and the search's answer, or
// its failure (one in two), says nothing after.
TEST_F(CloseEndsTheStepTest, EveryChildsLookupSearchedByTextTakesTheWindowsClose)
{
    QStringList faults;
    QStringList closed;
    int searches = 0;
    for (const QString &nome : RegisteredWindowNames()) {
        std::size_t next = 0;
        QPointer<TFormBaseMetodoCadastro> form;
        for (;;) {
            if (!form) {
                form = openOnly(nome);
                if (!form || form->IsSubForm() || !form->IsListTabActive()
                    || !IsClickable(form->SpeedButtonNovo))
                    break;
                form->SpeedButtonNovo->click();
                waitIdle();
                dialogs.clearMessages();
            }
            const std::vector<QPointer<TFormBaseMetodoCadastro>> children = childrenOf(*form);
            if (next >= children.size())
                break;
            const QPointer<TFormBaseMetodoCadastro> child = children[next++];
            if (!child)
                continue;
            showChild(*form, child);
            // A new row, or the one the group started as it showed.
            if (child->IsListTabActive()) {
                if (!child->VertScrollBoxDados->isVisible() || !IsClickable(child->SpeedButtonNovo))
                    continue;
                child->SpeedButtonNovo->click();
                waitIdle();
            } else if (!child->EditID->text().isEmpty()) {
                continue;
            }
            TEdit *lookup = nullptr;
            for (const std::unique_ptr<TItemControl> &item : child->Presenter()->ListControlsFill())
                if (auto *edit = qobject_cast<TEdit *>(item->Control());
                    edit && !lookup && !item->ClassPesquisa().isEmpty() && IsClickable(edit))
                    lookup = edit;
            // Three letters at least: a person is searched so.
            if (!lookup || !typed(lookup, QStringLiteral("MAR"))) {
                dialogs.clearMessages();
                continue;
            }
            dialogs.clearMessages();
            const TPostFate fate = searches % 2 == 0 ? TPostFate::Answered : TPostFate::Refused;
            const QString step = nome + QStringLiteral(" / ") + child->ClassName()
                + (fate == TPostFate::Answered ? QStringLiteral(" / answered")
                                               : QStringLiteral(" / failed"));
            const TStepClosed run
                = closeWhileItWaits(form,
                                    nome,
                                    THoldRule { .From = 0, .Fate = fate, .Search = true },
                                    { kNo },
                                    [&form] { enterProcura(*form); });
            if (!run.Pressed)
                continue;
            ++searches;
            closed << step;
            faults << ruleBroken(run, nome, step, TPasso::OtherStep, { kNo });
            FlushDeletes();
        }
        closeLeftOpen(form.data());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The person's addresses and contacts and the contract's members are among those driven.
    for (const char *child : { "TFormSubCadastroEndereco",
                               "TFormSubCadastroContato",
                               "TFormSubCadastroDependenteContrato" })
        EXPECT_GE(closed.filter(QLatin1String(child)).size(), 1)
            << child << "\n"
            << closed.join(u'\n').toStdString();
    RecordProperty("searchesClosed", int(closed.size()));
}

// A road a fault was found on: the window brought to the step's start, the replies held, the
// step, the clerk's answer and what the rule makes of it.
struct TFaultRoad
{
    const char *Nome;
    const char *Janela;
    // The window in the state the step starts from; null when the road is not there.
    std::function<QPointer<TFormBaseView>(class CloseEndsTheStepRoadTest &)> Abrir;
    THoldRule Hold;
    TAnswers Answers;
    std::function<void(TFormBaseView &)> Passo;
    TPasso Tipo;
    // What the close's answer told after its question ('|' between); null when the rule alone
    // says it.
    const char *Dito = nullptr;
    // The record's post after the close ("POST /contrato/complex") and a member of its body the
    // clerk typed; none when nothing is to be stored.
    const char *Gravado = nullptr;
    const char *Membro = nullptr;
    int Valor = 0;
    // A list of that body and its rows: each row once.
    const char *Lista = nullptr;
    int Linhas = 0;
    // The close takes the window while the reply is held: the clerk's click on the menu after
    // it acts.
    bool Menu = false;
    // What the clerk does once the step has ended and the window stayed, and the faults of what
    // followed; none when nothing follows.
    std::function<QStringList(class CloseEndsTheStepRoadTest &, TFormBaseView &)> Depois = nullptr;
};

void PrintTo(const TFaultRoad &ARoad, std::ostream *AOut)
{
    *AOut << ARoad.Nome;
}

class CloseEndsTheStepRoadTest : public CloseEndsTheStepTest,
                                 public ::testing::WithParamInterface<TFaultRoad>
{
public:
    using CloseEndsTheStepTest::enterProcura;

    // A stored record of the window opened for editing from its list, found by its id.
    QPointer<TFormBaseMetodoCadastro> registro(const char *ANome, const char *AId)
    {
        const QPointer<TFormBaseMetodoCadastro> form = openOnly(QLatin1String(ANome));
        if (!form)
            return nullptr;
        SearchUntilListed(form, [&form, AId] { return rowOf(form->VertScrollBoxDados, AId); });
        TFrameBaseAdapterCadastro *row = rowOf(form->VertScrollBoxDados, AId);
        if (!row)
            return nullptr;
        row->SpeedButtonEdit->click();
        waitIdle();
        dialogs.clearMessages();
        return form->IsListTabActive() ? nullptr : form;
    }
    // A new record of the window.
    QPointer<TFormBaseMetodoCadastro> novo(const char *ANome)
    {
        const QPointer<TFormBaseMetodoCadastro> form = openOnly(QLatin1String(ANome));
        if (!form || !IsClickable(form->SpeedButtonNovo))
            return nullptr;
        form->SpeedButtonNovo->click();
        waitIdle();
        dialogs.clearMessages();
        return form->IsListTabActive() ? nullptr : form;
    }
    // The child window AForm's group titled AGrupo shows, that group shown, and in it the row
    // AId opened for editing, or a new row for none.
    static TFormBaseMetodoCadastro *
    linha(TFormBaseMetodoCadastro &AForm, const char *AGrupo, const char *AId = nullptr)
    {
        ShowGroup(&AForm, QString::fromUtf8(AGrupo));
        // The child list the group shows (its own, or one shown in it) that lists the row.
        TFormBaseMetodoCadastro *child = nullptr;
        for (const QPointer<TFormBaseMetodoCadastro> &candidate : AForm.ListSubCadastros())
            if (!child && candidate && candidate->IsListTabActive()
                && candidate->VertScrollBoxDados->isVisible()
                && (!AId || rowOf(candidate->VertScrollBoxDados, AId)))
                child = candidate;
        if (!child)
            return nullptr;
        if (AId)
            rowOf(child->VertScrollBoxDados, AId)->SpeedButtonEdit->click();
        else
            child->SpeedButtonNovo->click();
        waitIdle();
        return child->IsListTabActive() ? nullptr : child;
    }
    // ATyped typed without Enter into AIn's bound edit of that name, as the clerk types it, the
    // group that shows it shown first.
    static bool digitado(TFormBaseMetodoCadastro *AIn, const char *AEdit, const QString &ATyped)
    {
        const TItemControl *item
            = AIn ? AIn->Presenter()->FindItemControl(QLatin1String(AEdit)) : nullptr;
        auto *edit = item ? qobject_cast<TEdit *>(item->Control()) : nullptr;
        if (!edit)
            return false;
        if (!edit->isVisible())
            for (const auto &group : AIn->ListMenuGrupo())
                if (group->OriginVertScroll() && group->OriginVertScroll()->isAncestorOf(edit)) {
                    group->Click();
                    waitIdle();
                }
        return edit->isVisible() && typed(edit, ATyped);
    }
    // The child window of AForm (or of one of its children) of that class.
    static TFormBaseMetodoCadastro *filho(TFormBaseView &AForm, const char *AClass)
    {
        auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(&AForm);
        std::vector<QPointer<TFormBaseMetodoCadastro>> pending;
        if (cadastro)
            pending = cadastro->ListSubCadastros();
        while (!pending.empty()) {
            const QPointer<TFormBaseMetodoCadastro> child = pending.back();
            pending.pop_back();
            if (!child)
                continue;
            if (child->ClassName() == QLatin1String(AClass))
                return child;
            for (const QPointer<TFormBaseMetodoCadastro> &grandchild : child->ListSubCadastros())
                pending.push_back(grandchild);
        }
        return nullptr;
    }
    // The ✓ of the child window of that class, as the clerk presses it.
    static std::function<void(TFormBaseView &)> salvarFilho(const char *AClass)
    {
        return [AClass](TFormBaseView &AForm) {
            if (TFormBaseMetodoCadastro *child = filho(AForm, AClass))
                child->SpeedButtonSalvar->click();
        };
    }
    // The window's "Salvar".
    static void salvar(TFormBaseView &AForm)
    {
        dynamic_cast<TFormBaseMetodoCadastro &>(AForm).SpeedButtonSalvar->click();
    }

    // Contract 750 opened for editing from the contracts' list.
    QPointer<TFormBaseView> contrato750()
    {
        return registro("TFormCadastroContrato", "750").data();
    }
    // The same, its member 1101 opened in "Informações Iniciais".
    QPointer<TFormBaseView> membro1101()
    {
        const QPointer<TFormBaseMetodoCadastro> form = registro("TFormCadastroContrato", "750");
        return form && linha(*form, "Informações Iniciais", "1101") ? form.data() : nullptr;
    }
    // The same, "15" typed over "Dia de Vencimento" first.
    QPointer<TFormBaseView> membro1101ComVencimento()
    {
        const QPointer<TFormBaseMetodoCadastro> form = registro("TFormCadastroContrato", "750");
        if (!form || !digitado(form, "EditDiaVencimento", QStringLiteral("15")))
            return nullptr;
        return linha(*form, "Informações Iniciais", "1101") ? form.data() : nullptr;
    }
    // A new member of contract 750: person 601 and kinship "03" chosen.
    QPointer<TFormBaseView> membroNovo()
    {
        const QPointer<TFormBaseMetodoCadastro> form = registro("TFormCadastroContrato", "750");
        TFormBaseMetodoCadastro *membro = form ? linha(*form, "Informações Iniciais") : nullptr;
        for (const auto &[edit, codigo] :
             { std::pair { "EditPessoa", "601" }, std::pair { "EditListaParentesco", "03" } }) {
            if (!digitado(membro, edit, QLatin1String(codigo)))
                return nullptr;
            typeAsTheClerk(principal.get(), Qt::Key_Return, QStringLiteral("\r"));
            waitIdle();
        }
        dialogs.clearMessages();
        return form.data();
    }
    // Member 1101 open, "2" typed into its "Nome" without Enter.
    QPointer<TFormBaseView> membroComNomeDigitado()
    {
        const QPointer<TFormBaseMetodoCadastro> form = registro("TFormCadastroContrato", "750");
        TFormBaseMetodoCadastro *membro
            = form ? linha(*form, "Informações Iniciais", "1101") : nullptr;
        return membro && digitado(membro, "EditPessoa", QStringLiteral("2")) ? form.data()
                                                                             : nullptr;
    }
    // "Cadastro de Pessoas", its first stored person opened, "F" typed into "Sexo" without
    // Enter.
    QPointer<TFormBaseView> pessoaComSexoDigitado()
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openStored(QStringLiteral("TFormCadastroPessoa"));
        return form && digitado(form, "EditListaSexo", QStringLiteral("F")) ? form.data() : nullptr;
    }
    // "Cadastro de Pessoas", a new person: a name typed, "X" typed into "Sexo" without Enter.
    QPointer<TFormBaseView> pessoaNovaComSexoX()
    {
        const QPointer<TFormBaseMetodoCadastro> form = novo("TFormCadastroPessoa");
        return form && digitado(form, "EditNome", QStringLiteral("MARIA"))
                && digitado(form, "EditListaSexo", QStringLiteral("X"))
            ? form.data()
            : nullptr;
    }
    // "Cadastro de Pessoas", its first stored person opened, "Salvar" refused (the name
    // emptied), the name typed again and "F" typed into "Sexo" without Enter.
    QPointer<TFormBaseView> pessoaDepoisDeUmSalvarRecusado()
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openStored(QStringLiteral("TFormCadastroPessoa"));
        auto *pessoa = dynamic_cast<TFormCadastroPessoa *>(form.data());
        if (!pessoa)
            return nullptr;
        const QString nome = pessoa->EditNome->text();
        pessoa->EditNome->clear();
        pessoa->SpeedButtonSalvar->click();
        waitIdle();
        if (dialogs.messageTexts().isEmpty()
            || demo.backend().count("POST", "/pessoa/complex") != 0)
            return nullptr;
        dialogs.clearMessages();
        return digitado(form, "EditNome", nome)
                && digitado(form, "EditListaSexo", QStringLiteral("F"))
            ? form.data()
            : nullptr;
    }
    // A new person named, a new address with a street typed without Enter.
    QPointer<TFormBaseView> pessoaNovaComRua()
    {
        const QPointer<TFormBaseMetodoCadastro> form = novo("TFormCadastroPessoa");
        if (!form || !digitado(form, "EditNome", QStringLiteral("MARIA DAS DORES")))
            return nullptr;
        TFormBaseMetodoCadastro *endereco = linha(*form, "Endereços");
        return endereco && digitado(endereco, "EditLogradouro", QStringLiteral("1")) ? form.data()
                                                                                     : nullptr;
    }
    // A new service order, a new item of its services with the kit 401 chosen.
    QPointer<TFormBaseView> ordemNovaComKit()
    {
        const QPointer<TFormBaseMetodoCadastro> form = novo("TFormCadastroOrdemServico");
        TFormBaseMetodoCadastro *servicos
            = form ? filho(*form, "TFormSubCadastroServicoOrdemServico") : nullptr;
        if (!servicos)
            return nullptr;
        ShowGroup(form, QStringLiteral("Serviços"));
        ShowGroup(servicos, QStringLiteral("Itens do Serviço"));
        TFormBaseMetodoCadastro *item = filho(*form, "TFormSubCadastroItemOrdemServico");
        if (!item || !item->IsListTabActive())
            return nullptr;
        item->SpeedButtonNovo->click();
        waitIdle();
        if (!digitado(item, "EditServico", QStringLiteral("401")))
            return nullptr;
        typeAsTheClerk(principal.get(), Qt::Key_Return, QStringLiteral("\r"));
        waitIdle();
        dialogs.clearMessages();
        return form.data();
    }
    // A new record of the window, the group of its child window of that class shown, a new row
    // of it started (unless it holds one record only) and ATyped typed into its edit AEdit
    // without Enter.
    QPointer<TFormBaseView> novoComFilho(const char *ANome,
                                         const char *AFilho,
                                         bool ANovaLinha,
                                         const char *AEdit,
                                         const char *ATyped)
    {
        const QPointer<TFormBaseMetodoCadastro> form = novo(ANome);
        TFormBaseMetodoCadastro *child = form ? filho(*form, AFilho) : nullptr;
        if (!child)
            return nullptr;
        showChild(*form, child);
        if (ANovaLinha) {
            if (!child->IsListTabActive())
                return nullptr;
            child->SpeedButtonNovo->click();
            waitIdle();
        }
        return digitado(child, AEdit, QLatin1String(ATyped)) ? form.data() : nullptr;
    }
    // A new service order, its death record with a deceased typed without Enter.
    QPointer<TFormBaseView> ordemNovaComFalecido()
    {
        return novoComFilho("TFormCadastroOrdemServico",
                            "TFormSubCadastroObitoOrdemServico",
                            false,
                            "EditPessoaFalecido",
                            "1570");
    }
    // A new plot, a new use with its deceased typed without Enter.
    QPointer<TFormBaseView> jazigoNovoComUso()
    {
        return novoComFilho("TFormCadastroCemiterioLocal",
                            "TFormSubCadastroCemiterioLocalUso",
                            true,
                            "EditPessoa",
                            "3");
    }
    // A new plan, a new service row with its service typed without Enter.
    QPointer<TFormBaseView> planoNovoComServico()
    {
        return novoComFilho(
            "TFormCadastroPlano", "TFormSubCadastroServicoPlano", true, "EditServico", "402");
    }
    // "Bancos", a new bank typed: code 778, "BANCO ATRASO".
    QPointer<TFormBaseView> bancoNovo()
    {
        const QPointer<TFormBaseMetodoCadastro> form = novo("TFormCadastroBanco");
        return form && digitado(form, "EditCodigo", QStringLiteral("778"))
                && digitado(form, "EditNome", QStringLiteral("BANCO ATRASO"))
            ? form.data()
            : nullptr;
    }
    // Enter in the window's focused field, as the clerk gives it.
    static void enterNoCampo(TFormBaseView &AForm)
    {
        const QPointer<TFormBaseView> form = &AForm;
        const std::uint64_t before = TAppUtils::MessagesShown();
        QWidget *foco = QApplication::focusWidget();
        if (!foco)
            return;
        typeAsTheClerk(foco, Qt::Key_Return, QStringLiteral("\r"));
        // The lookup's wait, the close's question, and what follows it.
        waitFor([&] { return !form || TAppUtils::MessagesShown() >= before + 2; }, 5000);
    }
    // The first listed service order opened for editing.
    QPointer<TFormBaseView> ordemServico()
    {
        return openStored(QStringLiteral("TFormCadastroOrdemServico")).data();
    }
    // "Atualização de Titular" with contract 750 chosen and "1101" typed into the new holder
    // without Enter.
    QPointer<TFormBaseView> titularDigitado()
    {
        const QPointer<TFormBaseView> view = openView("TFormViewAtualizacaoTitular");
        auto *titular = dynamic_cast<TFormViewAtualizacaoTitular *>(view.data());
        if (!titular)
            return nullptr;
        titular->Presenter()
            .FindItemControl(QStringLiteral("EditContrato"))
            ->SetValueControl(QStringLiteral("750"));
        waitIdle();
        if (!typed(titular->EditNovoTitular, QStringLiteral("1101")))
            return nullptr;
        dialogs.clearMessages();
        return view;
    }

    // A new person named, a new address with a street's name typed without Enter: Enter
    // searches it by text.
    QPointer<TFormBaseView> pessoaNovaComRuaPorTexto()
    {
        const QPointer<TFormBaseMetodoCadastro> form = novo("TFormCadastroPessoa");
        if (!form || !digitado(form, "EditNome", QStringLiteral("MARIA DAS DORES")))
            return nullptr;
        TFormBaseMetodoCadastro *endereco = linha(*form, "Endereços");
        return endereco && digitado(endereco, "EditLogradouro", QStringLiteral("RUA")) ? form.data()
                                                                                       : nullptr;
    }
    // The contracts' list, contract 750 listed.
    QPointer<TFormBaseView> listaDeContratos()
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openOnly(QStringLiteral("TFormCadastroContrato"));
        if (!form)
            return nullptr;
        SearchUntilListed(form, [&form] { return rowOf(form->VertScrollBoxDados, "750"); });
        return rowOf(form->VertScrollBoxDados, "750") ? form.data() : nullptr;
    }
    // Contract 750 opened from its row, as the clerk clicks its edit button; returns once the
    // opening has ended or the window has gone.
    static void abrir750(TFormBaseView &AForm)
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = dynamic_cast<TFormBaseMetodoCadastro *>(&AForm);
        const auto gone = [] {
            return !TApplicationZunta::GetInstance().FormOpened(
                QStringLiteral("TFormCadastroContrato"));
        };
        clickAsTheClerk(rowOf(form->VertScrollBoxDados, "750")->SpeedButtonEdit);
        waitFor([&] { return gone() || !form->IsListTabActive(); }, 5000);
        waitFor([&] { return gone() || (!form->IsReadingRecord() && !stepWaits(*form)); }, 10000);
    }
    // The receipt screen from its menu item, contract code 1001 typed without Enter.
    QPointer<TFormBaseView> recebimentoComContratoDigitado()
    {
        const QPointer<TFormBaseView> view = openView("TFormViewRecebimentoContrato");
        auto *tela = dynamic_cast<TFormViewRecebimentoContrato *>(view.data());
        return tela && typed(tela->EditContrato, QStringLiteral("1001")) ? view : nullptr;
    }
    // After a save the clerk's close made refused, the next "Salvar" is a plain save: its
    // success told, what follows a saved new record done (a blank new record), the window kept.
    static QStringList depoisSalvarDeNovo(CloseEndsTheStepRoadTest &ATest, TFormBaseView &AForm)
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = dynamic_cast<TFormBaseMetodoCadastro *>(&AForm);
        ATest.dialogs.clearMessages();
        ATest.dialogs.answerAllQuestions(kNo);
        clickAsTheClerk(form->SpeedButtonSalvar);
        waitIdle();
        FlushDeletes();
        QStringList faults;
        if (!form)
            return { QStringLiteral("the window went at the next \"Salvar\"") };
        if (ATest.dialogs.messageTexts()
            != QStringList { QStringLiteral("SUCCESSOperação realizada com sucesso.") })
            faults << QStringLiteral("the next \"Salvar\" told: ")
                    + ATest.dialogs.messageTexts().join(u'|');
        if (!form->EditID->text().isEmpty() || form->IsListTabActive())
            faults << QStringLiteral("the next \"Salvar\" left no blank new record");
        return faults;
    }

    static TFrameBaseAdapterCadastro *rowOf(QWidget *AIn, const char *AId)
    {
        for (TFrameBaseAdapterCadastro *row : RowsWith(AIn))
            if (row->TagString == QLatin1String(AId))
                return row;
        return nullptr;
    }
};

TEST_P(CloseEndsTheStepRoadTest, TheCloseIsTheClerks)
{
    const TFaultRoad &road = GetParam();
    const QString nome = QLatin1String(road.Janela);
    const QPointer<TFormBaseView> form = road.Abrir(*this);
    ASSERT_TRUE(form) << "the road's window did not open";
    const TStepClosed run
        = closeWhileItWaits(form, nome, road.Hold, road.Answers, [&] { road.Passo(*form); });
    ASSERT_TRUE(run.Pressed) << "the step waited on no held reply";
    EXPECT_TRUE(run.Taken) << "the close was not taken while the step waited";
    QStringList told;
    for (const QString &text : dialogs.messageTexts().mid(run.Messages))
        told << text.trimmed();
    while (told.value(0) == kSaveQuestion)
        told.removeFirst();
    const std::vector<RecordedRequest> requests = demo.backend().requests();
    if (road.Dito)
        EXPECT_EQ(told.join(u'|'), QString::fromUtf8(road.Dito));
    if (road.Gravado) {
        const auto [method, path] = [&road] {
            const std::string gravado = road.Gravado;
            const std::size_t space = gravado.find(' ');
            return std::pair { gravado.substr(0, space), gravado.substr(space + 1) };
        }();
        std::vector<RecordedRequest> posts;
        for (std::size_t at = run.Requests; at < requests.size(); ++at)
            if (requests[at].method == method && requests[at].path == path)
                posts.push_back(requests[at]);
        ASSERT_EQ(posts.size(), 1U) << road.Gravado;
        const QJsonObject body
            = QJsonDocument::fromJson(QByteArray::fromStdString(posts.front().body)).object();
        if (road.Membro)
            EXPECT_EQ(body.value(QLatin1String(road.Membro)).toInt(), road.Valor);
        if (road.Lista)
            EXPECT_EQ(listOf(body, road.Lista).size(), road.Linhas);
    }
    QStringList faults
        = ruleBroken(run, nome, QLatin1String(road.Nome), road.Tipo, road.Answers, road.Hold.Fate);
    if (road.Menu)
        EXPECT_TRUE(run.MenuClicked) << "the close did not take the window while the step waited";
    if (road.Depois && form)
        faults << road.Depois(*this, *form);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    closeLeftOpen(form);
}

using R = CloseEndsTheStepRoadTest;

const TFaultRoad kChildRoads[] = {
    // A child row's own ✓ is no save of the record: the member's, which reads the holder's lists
    // again, asks; "Sim" ends it and saves the contract once, with the due day typed.
    { "MembersOwnSaveWhileTheHoldersListsAreRead_Sim",
      "TFormCadastroContrato",
      &R::membro1101ComVencimento,
      { .Path = "/endereco" },
      { kYes },
      R::salvarFilho("TFormSubCadastroDependenteContrato"),
      TPasso::OtherStep,
      "SUCCESSOperação realizada com sucesso.",
      "POST /contrato/complex",
      "diaVencimento",
      15 },
    // A new member's ✓ ended once its row was in the contract's members: saved with the
    // contract, it is one row, not two.
    { "NewMembersOwnSaveWhileTheHoldersListsAreRead_Sim",
      "TFormCadastroContrato",
      &R::membroNovo,
      { .Path = "/endereco" },
      { kYes },
      R::salvarFilho("TFormSubCadastroDependenteContrato"),
      TPasso::OtherStep,
      "SUCCESSOperação realizada com sucesso.",
      "POST /contrato/complex",
      nullptr,
      0,
      "dependenteContratos",
      4 },
    { "MembersOwnSaveWhileTheHoldersListsAreRead_Nao",
      "TFormCadastroContrato",
      &R::membro1101ComVencimento,
      { .Path = "/endereco" },
      { kNo },
      R::salvarFilho("TFormSubCadastroDependenteContrato"),
      TPasso::OtherStep },
    { "NewAddressLooksItsTypedStreetUp_Nao",
      "TFormCadastroPessoa",
      &R::pessoaNovaComRua,
      { .From = 0 },
      { kNo },
      R::salvarFilho("TFormSubCadastroEndereco"),
      TPasso::OtherStep },
    { "NewOrdersItemReadsItsKitsMembers_Sim",
      "TFormCadastroOrdemServico",
      &R::ordemNovaComKit,
      { .Path = "/servico-kit/" },
      { kYes },
      R::salvarFilho("TFormSubCadastroItemOrdemServico"),
      TPasso::OtherStep },
    { "NewOrdersDeathRecordLooksItsTypedDeceasedUp_Nao",
      "TFormCadastroOrdemServico",
      &R::ordemNovaComFalecido,
      { .From = 0 },
      { kNo },
      R::salvarFilho("TFormSubCadastroObitoOrdemServico"),
      TPasso::OtherStep },
    { "NewPlotsUseLooksItsTypedDeceasedUp_Sim",
      "TFormCadastroCemiterioLocal",
      &R::jazigoNovoComUso,
      { .From = 0 },
      { kYes },
      R::salvarFilho("TFormSubCadastroCemiterioLocalUso"),
      TPasso::OtherStep },
    { "NewPlansServiceRowLooksItsTypedServiceUp_Nao",
      "TFormCadastroPlano",
      &R::planoNovoComServico,
      { .From = 0 },
      { kNo },
      R::salvarFilho("TFormSubCadastroServicoPlano"),
      TPasso::OtherStep },
    // The member's check-list reads its stored links under the contract window's sign.
    { "MembersCheckListReadsItsStoredLinks_Nao",
      "TFormCadastroContrato",
      &R::membro1101,
      { .Path = "/plano-dependente-contrato" },
      { kNo },
      [](TFormBaseView &AForm) {
          for (const auto &group :
               R::filho(AForm, "TFormSubCadastroDependenteContrato")->ListMenuGrupo())
              if (group->Text() == QLatin1String("Vincular Planos"))
                  clickAt(group->Rectangle(), group->Rectangle()->rect().center());
      },
      TPasso::OtherStep },
    // A lookup's read (Enter in "Sexo"): the close's "Sim" ends the lookup, which tells nothing;
    // only the save the answer starts tells what it refuses.
    { "LookupEndedByACloseWhoseSaveIsRefused_Sim",
      "TFormCadastroPessoa",
      &R::pessoaNovaComSexoX,
      { .From = 0 },
      { kYes },
      &R::enterNoCampo,
      TPasso::OtherStep,
      "WARNING:Informações não localizadas.|WARNING:O campo Sexo não possui um valor válido." },
    // A save refused before counts as no save under way: the close during a later lookup's read
    // asks, and "Sim" stores the person.
    { "LookupAfterARefusedSave_Sim",
      "TFormCadastroPessoa",
      &R::pessoaDepoisDeUmSalvarRecusado,
      { .From = 0 },
      { kYes },
      &R::enterNoCampo,
      TPasso::OtherStep,
      "SUCCESSOperação realizada com sucesso.",
      "POST /pessoa/complex" },
};

// A close answered "Sim" while a step waits asked for one save: a second close before it has run
// asks again, and "Sim" is answered by that save (the record stored once), "Não" withdraws it
// (the window goes, nothing posted nor told after). Two closes stored the person twice; the
// contract with its new member twice, asking after the second whether its value had changed.
const TFaultRoad kSecondCloseRoads[] = {
    { "TwoClosesDuringALookupsRead_SimSim",
      "TFormCadastroPessoa",
      &R::pessoaComSexoDigitado,
      { .From = 0 },
      { kYes, kYes },
      &R::enterNoCampo,
      TPasso::OtherStep,
      "SUCCESSOperação realizada com sucesso.",
      "POST /pessoa/complex" },
    { "ThreeClosesDuringALookupsRead_SimSimSim",
      "TFormCadastroPessoa",
      &R::pessoaComSexoDigitado,
      { .From = 0 },
      { kYes, kYes, kYes },
      &R::enterNoCampo,
      TPasso::OtherStep,
      "SUCCESSOperação realizada com sucesso.",
      "POST /pessoa/complex" },
    { "ThreeClosesDuringALookupsRead_SimSimNao",
      "TFormCadastroPessoa",
      &R::pessoaComSexoDigitado,
      { .From = 0 },
      { kYes, kYes, kNo },
      &R::enterNoCampo,
      TPasso::OtherStep },
    { "TwoClosesDuringALookupsRead_SimNao",
      "TFormCadastroPessoa",
      &R::pessoaComSexoDigitado,
      { .From = 0 },
      { kYes, kNo },
      &R::enterNoCampo,
      TPasso::OtherStep },
    { "TwoClosesDuringANewMembersOwnSave_SimSim",
      "TFormCadastroContrato",
      &R::membroNovo,
      { .Path = "/endereco" },
      { kYes, kYes },
      R::salvarFilho("TFormSubCadastroDependenteContrato"),
      TPasso::OtherStep,
      "SUCCESSOperação realizada com sucesso.",
      "POST /contrato/complex",
      nullptr,
      0,
      "dependenteContratos",
      4 },
    { "TwoClosesDuringANewMembersOwnSave_SimNao",
      "TFormCadastroContrato",
      &R::membroNovo,
      { .Path = "/endereco" },
      { kYes, kNo },
      R::salvarFilho("TFormSubCadastroDependenteContrato"),
      TPasso::OtherStep },
    { "TwoClosesDuringTheContractsSave_SimSim",
      "TFormCadastroContrato",
      &R::membro1101ComVencimento,
      { .Path = "/endereco" },
      { kYes, kYes },
      &R::salvar,
      TPasso::RecordSave,
      "",
      "POST /contrato/complex",
      "diaVencimento",
      15 },
};

// The window's close is the clerk's whichever window's step waits: a child window's lookup
// searched by text takes it at once, as the record's own fields do, and neither the search's
// answer nor its failure says anything after the window went. The close was held for as long as
// the search was out, and thrown away with its failure.
const TFaultRoad kChildSearchRoads[] = {
    { "AnAddressStreetSearchedByText_Answered",
      "TFormCadastroPessoa",
      &R::pessoaNovaComRuaPorTexto,
      { .From = 0, .Search = true },
      { kNo },
      &R::enterProcura,
      TPasso::OtherStep,
      nullptr,
      nullptr,
      nullptr,
      0,
      nullptr,
      0,
      true },
    { "AnAddressStreetSearchedByText_Failed",
      "TFormCadastroPessoa",
      &R::pessoaNovaComRuaPorTexto,
      { .From = 0, .Fate = TPostFate::Refused, .Search = true },
      { kNo },
      &R::enterProcura,
      TPasso::OtherStep,
      nullptr,
      nullptr,
      nullptr,
      0,
      nullptr,
      0,
      true },
};

// A window that goes ends its own waits for input: the clerk's click on the menu after the close
// acts, at once or once the closed window's reply is in. It was held for the closed window's step
// and thrown away as that step ended.
const TFaultRoad kClickAfterTheCloseRoads[] = {
    { "AContractsMembersReadAsItOpens",
      "TFormCadastroContrato",
      &R::listaDeContratos,
      { .Path = "/dependente-contrato", .TakenWithinMs = 10000, .Only = true },
      { kNo },
      &R::abrir750,
      TPasso::OtherStep,
      nullptr,
      nullptr,
      nullptr,
      0,
      nullptr,
      0,
      true },
    { "TheReceiptScreensContractLookedUp",
      "TFormViewRecebimentoContrato",
      &R::recebimentoComContratoDigitado,
      { .Path = "/contrato/pesquisa", .Only = true },
      { kNo },
      &R::enterProcura,
      TPasso::OtherStep,
      nullptr,
      nullptr,
      nullptr,
      0,
      nullptr,
      0,
      true },
};

const TFaultRoad kSaveRoads[] = {
    // Saving the open member reads the holder's lists again, before the contract is posted:
    // "Sim" lets that save go on, never a second one, and the window goes once it has stored.
    { "ContractSavedWhileTheHoldersListsAreRead_Sim",
      "TFormCadastroContrato",
      &R::membro1101ComVencimento,
      { .Path = "/endereco" },
      { kYes },
      &R::salvar,
      TPasso::RecordSave,
      "",
      "POST /contrato/complex",
      "diaVencimento",
      15 },
    { "ContractSavedWhileTheHoldersListsAreRead_Nao",
      "TFormCadastroContrato",
      &R::membro1101ComVencimento,
      { .Path = "/endereco" },
      { kNo },
      &R::salvar,
      TPasso::RecordSave },
    // The save confirms the typed lookup first.
    { "TypedLookupConfirmedBySave_Sim",
      "TFormCadastroPessoa",
      &R::pessoaComSexoDigitado,
      { .From = 0 },
      { kYes },
      &R::salvar,
      TPasso::RecordSave,
      "",
      "POST /pessoa/complex" },
    { "TypedLookupConfirmedBySave_Nao",
      "TFormCadastroPessoa",
      &R::pessoaComSexoDigitado,
      { .From = 0 },
      { kNo },
      &R::salvar,
      TPasso::RecordSave },
    // The contract's save checks its open member first, confirming the member's typed lookup.
    { "MembersTypedNameConfirmedByTheContractsSave_Nao",
      "TFormCadastroContrato",
      &R::membroComNomeDigitado,
      { .From = 0 },
      { kNo },
      &R::salvar,
      TPasso::RecordSave },
    { "MembersTypedNameConfirmedByTheContractsSave_Sim",
      "TFormCadastroContrato",
      &R::membroComNomeDigitado,
      { .From = 0 },
      { kYes },
      &R::salvar,
      TPasso::RecordSave },
    // An operation on the contract confirms its typed lookup first: no refusal comes after the
    // close.
    { "OperationConfirmsItsTypedLookup_Nao",
      "TFormViewAtualizacaoTitular",
      &R::titularDigitado,
      { .From = 0 },
      { kNo },
      [](TFormBaseView &AForm) {
          TRectangle *gravar = dynamic_cast<TFormViewAtualizacaoTitular &>(AForm).RectangleGravar;
          clickAt(gravar, gravar->rect().center());
      },
      TPasso::OtherStep },
    // Closing the saved order (a guarded part of its save) reads whether its deceased held a
    // contract: the record is stored, the close asks nothing, and the save ends there; the order
    // is neither closed nor read back after.
    { "ServiceOrderClosedAfterItsSave",
      "TFormCadastroOrdemServico",
      &R::ordemServico,
      { .Path = "/is-titular/" },
      { kYes },
      &R::salvar,
      TPasso::RecordSave },
};

// A close pressed while the record's post is out asks nothing.
const TFaultRoad kPostRoads[] = {
    { "BankSavedWhileItsPostWaits",
      "TFormCadastroBanco",
      &R::bancoNovo,
      { .Path = "/banco", .Method = "POST" },
      { kNo },
      &R::salvar,
      TPasso::RecordPost },
    // The close's mark ends with the save it was for: the next "Salvar" is a plain save.
    { "BankSavedWhileItsPostWaitsAndIsRefused",
      "TFormCadastroBanco",
      &R::bancoNovo,
      { .Path = "/banco", .Method = "POST", .Fate = TPostFate::Refused },
      { kNo },
      &R::salvar,
      TPasso::RecordPost,
      nullptr,
      nullptr,
      nullptr,
      0,
      nullptr,
      0,
      false,
      &R::depoisSalvarDeNovo },
    { "BankSavedWhileItsPostWaitsAndGetsNoReply",
      "TFormCadastroBanco",
      &R::bancoNovo,
      { .Path = "/banco", .Method = "POST", .Fate = TPostFate::Unknown },
      { kNo },
      &R::salvar,
      TPasso::RecordPost },
    { "ContractSavedWhileItsPostWaits",
      "TFormCadastroContrato",
      &R::contrato750,
      { .Path = "/contrato/complex", .Method = "POST" },
      { kNo },
      &R::salvar,
      TPasso::RecordPost },
    // An action's post after the record was stored (the order's closing): the step ends as its
    // reply comes, and nothing of it is told after the window went.
    { "ServiceOrderClosedAfterItsSaveWhileItsPostWaits",
      "TFormCadastroOrdemServico",
      &R::ordemServico,
      { .Path = "/ordem-servico/fechamento", .Method = "POST" },
      { kYes },
      &R::salvar,
      TPasso::RecordSave },
    // The closing refused after the window went is told to nobody.
    { "ServiceOrderClosingRefusedAfterTheWindowWent",
      "TFormCadastroOrdemServico",
      &R::ordemServico,
      { .Path = "/ordem-servico/fechamento", .Method = "POST", .Fate = TPostFate::Refused },
      { kYes },
      &R::salvar,
      TPasso::RecordSave },
};

INSTANTIATE_TEST_SUITE_P(ChildRows,
                         CloseEndsTheStepRoadTest,
                         ::testing::ValuesIn(kChildRoads),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });
INSTANTIATE_TEST_SUITE_P(Saves,
                         CloseEndsTheStepRoadTest,
                         ::testing::ValuesIn(kSaveRoads),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });
INSTANTIATE_TEST_SUITE_P(Posts,
                         CloseEndsTheStepRoadTest,
                         ::testing::ValuesIn(kPostRoads),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });
INSTANTIATE_TEST_SUITE_P(SecondCloses,
                         CloseEndsTheStepRoadTest,
                         ::testing::ValuesIn(kSecondCloseRoads),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });
INSTANTIATE_TEST_SUITE_P(ChildSearches,
                         CloseEndsTheStepRoadTest,
                         ::testing::ValuesIn(kChildSearchRoads),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });
INSTANTIATE_TEST_SUITE_P(ClicksAfterTheClose,
                         CloseEndsTheStepRoadTest,
                         ::testing::ValuesIn(kClickAfterTheCloseRoads),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// A dialog an action of the order list opens inside its step, and what is typed into it before
// its "Gravar": the change of holder of a closing, the former holder's kinship of a
// cancellation.
struct TDialogRoad
{
    const char *Nome;
    const char *Acao;
    // The questions of the action, answered "Sim" unless listed here.
    std::vector<QString> Nao;
    // The dialog asked for, its edit typed into without Enter and what, and the post the action
    // would make.
    std::function<TFormBaseViewOperacaoContrato *()> Dialogo;
    std::function<TEdit *(TFormBaseViewOperacaoContrato &)> Edit;
    const char *Digitado;
    const char *Post;
    // The action's own word when the dialog gave it nothing.
    const char *Dito;
};

void PrintTo(const TDialogRoad &ARoad, std::ostream *AOut)
{
    *AOut << ARoad.Nome;
}

class CloseEndsTheDialogsStepTest : public CloseEndsTheStepTest,
                                    public ::testing::WithParamInterface<TDialogRoad>
{
protected:
    // The order list, its order 8700 listed.
    QPointer<TFormBaseMetodoCadastro> ordens()
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openOnly(QStringLiteral("TFormCadastroOrdemServico"));
        if (form)
            SearchUntilListed(form, [&form] { return linha8700(*form); });
        return form && linha8700(*form) ? form : nullptr;
    }
    static TFrameBaseAdapterCadastro *linha8700(TFormBaseMetodoCadastro &AForm)
    {
        for (TFrameBaseAdapterCadastro *row : RowsWith(AForm.VertScrollBoxDados))
            if (row->TagString == QLatin1String("8700"))
                return row;
        return nullptr;
    }
    // The order's side menu, and its entry chosen as the clerk clicks it: returns once the action
    // has ended.
    void escolher(TFormBaseMetodoCadastro &AForm, const char *AAcao)
    {
        TFrameBaseAdapterCadastro *row = linha8700(AForm);
        ASSERT_NE(row, nullptr);
        auto *menu = row->findChild<TSpeedButton *>(QStringLiteral("SpeedButtonMenuLateral"));
        ASSERT_NE(menu, nullptr);
        menu->click();
        waitIdle();
        clickInMenuPrint(QLatin1String(AAcao));
        waitIdle();
        FlushDeletes();
    }
    void SetUp() override
    {
        CloseEndsTheStepTest::SetUp();
        // The deceased held contract 750, two of whose members are active: the closing offers to
        // change the holder.
        demo.backend().on("GET",
                          "/dependente-contrato/is-titular/1570",
                          FakeReply::json(R"({"idContratoTitular":750,"isFalecidoTitular":true,)"
                                          R"("quantidadeDependentesAtivos":2})"));
        // The deceased's holder was replaced: the cancellation asks the kinship the holder had.
        demo.backend().on("GET",
                          "/pessoa/titular-atual/1570",
                          FakeReply::json(R"({"true":{"id":4,"nome":"CARLOS SOUZA"}})"));
    }
};

// The dialog takes its own close during its "Gravar"'s read: the dialog's step ends, and so does
// the action that opened it; nothing of it is posted, nor is the dialog's own word told after it
// went.
TEST_P(CloseEndsTheDialogsStepTest, ItsCloseEndsItsStepAndTheAction)
{
    const TDialogRoad &road = GetParam();
    const QPointer<TFormBaseMetodoCadastro> form = ordens();
    ASSERT_TRUE(form) << "order 8700 is not listed";
    // The dialogs are hosted as they are on the screen: the test drives them while they show.
    const TModalRunner previous = SetModalRunner({});
    dialogs.clearMessages();
    dialogs.onMessage([&road](const TMessageRequest &AMessage) {
        for (const QString &nao : road.Nao)
            if (AMessage.Message == nao)
                return kNo;
        return kYes;
    });
    demo.backend().clearRequests();
    enum { Esperando, Digitando, Gravando, Fechando, Fim } estado = Esperando;
    QPointer<TFormBaseViewOperacaoContrato> dialogo;
    TStepClosed run;
    QElapsedTimer clock;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        switch (estado) {
        case Esperando: {
            TFormBaseViewOperacaoContrato *view = road.Dialogo();
            if (!view || view->IsOpening())
                return;
            dialogo = view;
            TEdit *edit = road.Edit(*view);
            edit->setFocus();
            typeTextAsTheClerk(edit, QLatin1String(road.Digitado));
            estado = Digitando;
            return;
        }
        case Digitando:
            if (!dialogo || road.Edit(*dialogo)->text() != QLatin1String(road.Digitado))
                return;
            armHold(THoldRule {});
            clickAsTheClerk(dialogo->RectangleGravar);
            estado = Gravando;
            return;
        case Gravando:
            if (!holding() || !dialogo)
                return;
            run.Pressed = true;
            run.Requests = demo.backend().requests().size();
            run.Messages = dialogs.messageTexts().size();
            clickAsTheClerk(dialogo->SpeedButtonClose);
            clock.start();
            estado = Fechando;
            return;
        case Fechando:
            run.Taken = !road.Dialogo();
            if (run.Taken || clock.elapsed() > 3000) {
                m_hold->release();
                estado = Fim;
            }
            return;
        case Fim:
            return;
        }
    });
    watch.start(5);
    escolher(*form, road.Acao);
    watch.stop();
    disarmHold();
    SetModalRunner(previous);
    ASSERT_TRUE(run.Pressed) << "the dialog's \"Gravar\" waited on no read";
    EXPECT_TRUE(run.Taken) << "the dialog did not take its close";
    EXPECT_EQ(demo.backend().count("POST", road.Post), 0U);
    EXPECT_EQ(dialogs.messageTexts().mid(run.Messages),
              QStringList { QString::fromUtf8(road.Dito) });
    // The order window stays the clerk's.
    EXPECT_TRUE(form);
    closeLeftOpen(form.data());
}

// A second "Gravar" pressed while the dialog's first one waits on its read is refused as it is
// given, the dialog's busy sign shown at once: the dialog's step runs once, and the action posts
// once.
TEST_P(CloseEndsTheDialogsStepTest, ASecondGravarDuringItsReadIsRefused)
{
    const TDialogRoad &road = GetParam();
    const QPointer<TFormBaseMetodoCadastro> form = ordens();
    ASSERT_TRUE(form) << "order 8700 is not listed";
    const TModalRunner previous = SetModalRunner({});
    dialogs.onMessage([&road](const TMessageRequest &AMessage) {
        for (const QString &nao : road.Nao)
            if (AMessage.Message == nao)
                return kNo;
        return kYes;
    });
    std::vector<ulong> refused;
    TWaitInputPolicy::SetRefusalObserver([&refused](ulong ATime) { refused.push_back(ATime); });
    const auto observed = qScopeGuard([] { TWaitInputPolicy::SetRefusalObserver({}); });
    demo.backend().clearRequests();
    enum { Esperando, Digitando, Gravando, Segundo, Fim } estado = Esperando;
    QPointer<TFormBaseViewOperacaoContrato> dialogo;
    bool segundo = false;
    bool sinal = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        switch (estado) {
        case Esperando: {
            TFormBaseViewOperacaoContrato *view = road.Dialogo();
            if (!view || view->IsOpening())
                return;
            dialogo = view;
            road.Edit(*view)->setFocus();
            typeTextAsTheClerk(road.Edit(*view), QLatin1String(road.Digitado));
            estado = Digitando;
            return;
        }
        case Digitando:
            if (!dialogo || road.Edit(*dialogo)->text() != QLatin1String(road.Digitado))
                return;
            armHold(THoldRule {});
            clickAsTheClerk(dialogo->RectangleGravar);
            estado = Gravando;
            return;
        case Gravando:
            if (!holding() || !dialogo)
                return;
            segundo = true;
            clickAsTheClerk(dialogo->RectangleGravar);
            estado = Segundo;
            return;
        case Segundo:
            if (QWindowSystemInterface::windowSystemEventsQueued() > 0)
                return;
            sinal = dialogo && dialogo->IsBusyIndicatorShown();
            m_hold->release();
            estado = Fim;
            return;
        case Fim:
            return;
        }
    });
    watch.start(5);
    escolher(*form, road.Acao);
    watch.stop();
    disarmHold();
    SetModalRunner(previous);
    ASSERT_TRUE(segundo) << "the dialog's \"Gravar\" waited on no read";
    EXPECT_EQ(refused.size(), 1U) << "the second \"Gravar\" was not refused";
    EXPECT_TRUE(sinal) << "refused without a sign";
    EXPECT_EQ(demo.backend().count("POST", road.Post), 1U);
    closeLeftOpen(form.data());
}

const TDialogRoad kDialogRoads[] = {
    { "TheHolderChangeOfAClosing",
      "Fechar O.S",
      { QStringLiteral("QUESTION:Deseja gerar os boletos de cobrança?") },
      [] {
          return static_cast<TFormBaseViewOperacaoContrato *>(
              HostedView<TFormViewAtualizacaoTitular>());
      },
      [](TFormBaseViewOperacaoContrato &AView) {
          return dynamic_cast<TFormViewAtualizacaoTitular &>(AView).EditNovoTitular;
      },
      "1101",
      "/ordem-servico/fechamento",
      "ERROR:É necessário informar o novo titular para realizar o fechamento da ordem de "
      "serviço." },
    { "TheFormerHoldersKinshipOfACancellation",
      "Cancelar O.S",
      { QStringLiteral("QUESTION:Verificamos que a ordem de serviço contém financeiro.\r\nDeseja "
                       "cancelar o financeiro?") },
      [] {
          // The justification is given first, as the clerk types it.
          if (auto *justificativa
              = HostedView<TFormSubViewJustificativaCancelamentoOrdemServico>()) {
              if (justificativa->MemoJustificativa->text().isEmpty()) {
                  justificativa->MemoJustificativa->setText(QStringLiteral("ABERTA POR ENGANO"));
                  justificativa->RectangleGravar->click();
              }
              return static_cast<TFormBaseViewOperacaoContrato *>(nullptr);
          }
          return static_cast<TFormBaseViewOperacaoContrato *>(
              HostedView<TFormSubViewAtualizarParentescoTitular>());
      },
      [](TFormBaseViewOperacaoContrato &AView) {
          return dynamic_cast<TFormSubViewAtualizarParentescoTitular &>(AView).EditListaParentesco;
      },
      "02",
      "/ordem-servico/cancelamento",
      "WARNING:É necessário que inclua o parentesco anterior do titular atual para efetuar o "
      "cancelamento da ordem de serviço." },
};

INSTANTIATE_TEST_SUITE_P(Dialogs,
                         CloseEndsTheDialogsStepTest,
                         ::testing::ValuesIn(kDialogRoads),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// The order list's "Fechar O.S" posts under the order window's busy sign: its close is at hand
// (the side menu gone) and taken; the window goes, and nothing of the closing is told after.
TEST_F(CloseEndsTheDialogsStepTest, TheListsActionTakesTheWindowsCloseDuringItsPost)
{
    const QPointer<TFormBaseMetodoCadastro> form = ordens();
    ASSERT_TRUE(form) << "order 8700 is not listed";
    dialogs.onMessage([](const TMessageRequest &AMessage) {
        return AMessage.Message == QStringLiteral("QUESTION:Deseja fechar a ordem de serviço?")
            ? kYes
            : kNo;
    });
    const TStepClosed run
        = closeWhileItWaits(form,
                            QStringLiteral("TFormCadastroOrdemServico"),
                            THoldRule { .Path = "/ordem-servico/fechamento", .Method = "POST" },
                            TAnswers { kNo },
                            [this, &form] { escolher(*form, "Fechar O.S"); });
    ASSERT_TRUE(run.Pressed) << "the closing's post did not wait";
    EXPECT_TRUE(run.Taken && run.GoneAtOnce) << "the order window's close was not taken";
    EXPECT_TRUE(waitFor([&form] { return !form; }, 5000));
    EXPECT_EQ(dialogs.messageTexts().mid(run.Messages), QStringList {});
}

// The opening of a record fails while reads it sent are still out on a slow link; the clerk opens
// another record from its row and presses the window's close while it loads: the close is taken
// at once, and nothing of the record he closed shows or is told after. The close was held until
// the failed opening's reads had ended (up to their time-out), waited for on the main thread
// outside the opening's busy sign, and sometimes thrown away with the contract's "AVISOS".
class CloseAfterAFailedOpeningTest : public CloseEndsTheStepTest
{
protected:
    // Shared with the back end's thread: the read that fails, the reads held and their end.
    struct TFalha
    {
        std::mutex Mutex;
        bool Armed = false;
        // The read that fails holds this in its path, or is this path.
        std::string Falha;
        bool Exata = false;
        std::string IdRegistro;
        bool Falhou = false;
        // New reads (of this path, or the child lists by the record's id) are held while it is
        // set.
        bool Segurando = false;
        std::string Segura;
        int Segurados = 0;
        std::atomic<bool> Solta { false };
    };

    void SetUp() override
    {
        CloseEndsTheStepTest::SetUp();
        demo.backend().setFallback([this, falha = m_falha](const RecordedRequest &ARequest) {
            std::optional<FakeReply> reply = demo.answer(ARequest);
            const std::lock_guard lock(falha->Mutex);
            if (!falha->Armed || ARequest.method != "GET")
                return reply;
            const std::string &path = ARequest.path;
            const bool registro = falha->Exata ? path.size() >= falha->Falha.size()
                    && path.compare(
                           path.size() - falha->Falha.size(), std::string::npos, falha->Falha)
                        == 0
                                               : path.find(falha->Falha) != std::string::npos;
            if (!falha->Falhou && registro) {
                falha->Falhou = true;
                return std::optional<FakeReply>(
                    FakeReply::text("ERROR:Falha ao consultar o banco.", 500));
            }
            // Held: the reads of that path, or the child lists read by the record's id, sent
            // with it ("/endereco/pessoa/4"; a lookup's read of a record is none of them).
            const std::string segmento = "/" + falha->IdRegistro;
            const bool doRegistro = std::count(path.begin(), path.end(), '/') >= 3
                && path.find("/pesquisa/") == std::string::npos && path.size() > segmento.size()
                && path.compare(path.size() - segmento.size(), std::string::npos, segmento) == 0;
            if (!reply || !falha->Segurando
                || (falha->Segura.empty() ? !doRegistro
                                          : path.find(falha->Segura) == std::string::npos))
                return reply;
            ++falha->Segurados;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            reply->waitWhile = [falha, until] {
                return !falha->Solta && std::chrono::steady_clock::now() < until;
            };
            return reply;
        });
    }
    void TearDown() override
    {
        m_falha->Solta = true;
        CloseEndsTheStepTest::TearDown();
    }
    void modalShown(QWidget *) override { ++m_modais; }

    // The opening of the row AIdA of AForm fails at the read AFalha names (its record's own read
    // for none) while the reads of ASegura (the child lists by the record's id for none) are
    // held; the clerk then opens the row AIdB and closes the window. The faults of what followed,
    // named by AStep; nullopt when the window's opening left no read out as it failed (or did not
    // fail).
    std::optional<QStringList> fechaAposFalha(const QPointer<TFormBaseMetodoCadastro> &AForm,
                                              const QString &ANome,
                                              const QString &AIdA,
                                              const QString &AIdB,
                                              const char *AFalha,
                                              const char *ASegura,
                                              const QString &AStep)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        {
            const std::lock_guard lock(m_falha->Mutex);
            m_falha->Armed = true;
            // The record's own read: its window's resource and its id.
            m_falha->Exata = !*AFalha;
            m_falha->Falha = *AFalha ? std::string(AFalha)
                                     : AForm->Presenter()->Service()->ResourceName().toStdString()
                    + "/" + AIdA.toStdString();
            m_falha->IdRegistro = AIdA.toStdString();
            m_falha->Falhou = false;
            m_falha->Segurando = true;
            m_falha->Segura = ASegura;
            m_falha->Segurados = 0;
            m_falha->Solta = false;
        }
        const auto solta = qScopeGuard([this] {
            {
                const std::lock_guard lock(m_falha->Mutex);
                m_falha->Armed = false;
            }
            m_falha->Solta = true;
            waitIdle();
            FlushDeletes();
        });
        dialogs.clearMessages();
        dialogs.answerAllQuestions(kNo);
        TFrameBaseAdapterCadastro *linhaA = rowOf(AForm->VertScrollBoxDados, AIdA);
        if (!linhaA)
            return std::nullopt;
        linhaA->SpeedButtonEdit->click();
        const auto falhou = [this] {
            const std::lock_guard lock(m_falha->Mutex);
            return m_falha->Falhou;
        };
        // A window that reads its record at another path is not this road.
        if (!waitFor(falhou, 1000))
            return std::nullopt;
        // The failure told, the window back on its list: the reads it sent may still be out. A
        // failed opening that waits for them itself (even in a wait of its own) is not this road:
        // they are let go a second on.
        QElapsedTimer failedAt;
        failedAt.start();
        const auto failureTold = [&] {
            return !dialogs.messageTexts().isEmpty() && AForm && AForm->IsListTabActive()
                && !TFormContainer::ShowingWaitOverlay() && TFormBase::StandingBusySignCount() == 0;
        };
        QTimer limit;
        QObject::connect(&limit, &QTimer::timeout, [&] {
            if (failedAt.elapsed() > 1000 && !failureTold())
                m_falha->Solta = true;
        });
        limit.start(5);
        const bool toldInTime = waitFor(failureTold, 5000) && !m_falha->Solta;
        limit.stop();
        if (!toldInTime)
            return std::nullopt;
        // The reads sent with the record reach the back end in their own time.
        const auto segurados = [this] {
            const std::lock_guard lock(m_falha->Mutex);
            return m_falha->Segurados > 0;
        };
        if (!waitFor(segurados, 250))
            return std::nullopt;
        {
            const std::lock_guard lock(m_falha->Mutex);
            m_falha->Segurando = false;
        }
        TFrameBaseAdapterCadastro *linhaB = rowOf(AForm->VertScrollBoxDados, AIdB);
        if (!linhaB)
            return std::nullopt;
        dialogs.clearMessages();
        demo.backend().clearRequests();
        m_modais = 0;
        // The close is pressed once the opening waits (the first wait of the main thread it
        // makes, or a moment after the click when it makes none); the reads still held are let
        // go two seconds after it, when it has not taken the window by then.
        clickAsTheClerk(linhaB->SpeedButtonEdit);
        QElapsedTimer clock;
        clock.start();
        bool pressed = false;
        qint64 goneAfter = -1;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!pressed) {
                if (!TWaitInputPolicy::Holds() && clock.elapsed() < 300)
                    return;
                pressed = true;
                clock.restart();
                if (AForm)
                    pressAsTheClerk(AForm->SpeedButtonClose);
                return;
            }
            // Gone, its steps end as the reads held come: they are let go.
            if (!application.FormOpened(ANome)) {
                goneAfter = clock.elapsed();
                watch.stop();
                m_falha->Solta = true;
            } else if (clock.elapsed() > 2000) {
                m_falha->Solta = true;
            }
        });
        watch.start(5);
        waitFor([&] { return !watch.isActive(); }, 10000);
        watch.stop();
        const bool foiLogo = goneAfter >= 0 && goneAfter < 2000;
        m_falha->Solta = true;
        waitIdle();
        FlushDeletes();
        QStringList faults;
        const auto fault = [&faults, &AStep](const QString &AText) {
            faults << AStep + QStringLiteral(": ") + AText;
        };
        if (!foiLogo)
            fault(QStringLiteral("the close waited for the failed opening's reads"));
        if (application.FormOpened(ANome))
            fault(QStringLiteral("the window stayed"));
        // The close asks as every close asks.
        QStringList told = dialogs.messageTexts();
        if (told.value(0) == kSaveQuestion)
            told.removeFirst();
        if (!told.isEmpty())
            fault(QStringLiteral("told after the close: ") + told.join(u'|'));
        if (m_modais > 0)
            fault(QStringLiteral("a window shown after the close"));
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.method != "GET" && request.path != "/auth")
                fault(QStringLiteral("sent after the close: ")
                      + QString::fromStdString(request.method + ' ' + request.path));
        return faults;
    }

    static TFrameBaseAdapterCadastro *rowOf(QWidget *AIn, const QString &AId)
    {
        for (TFrameBaseAdapterCadastro *row : RowsWith(AIn))
            if (row->TagString == AId)
                return row;
        return nullptr;
    }

    std::shared_ptr<TFalha> m_falha = std::make_shared<TFalha>();
    int m_modais = 0;
};

// Contract 750's opening fails at its members' read while its holder's addresses are still read;
// contract 751, whose notice shows as it opens, is opened and closed meanwhile.
TEST_F(CloseAfterAFailedOpeningTest, AContractsHoldersAddressesStillReadAfterItsOpeningFailed)
{
    const QString nome = QStringLiteral("TFormCadastroContrato");
    const QPointer<TFormBaseMetodoCadastro> form = openOnly(nome);
    ASSERT_TRUE(form);
    // Both are paid by boleto.
    form->EditPesquisar->setText(QStringLiteral("BOLETO"));
    form->SearchEditButtonPesquisar->click();
    waitIdle();
    const std::optional<QStringList> faults = fechaAposFalha(form,
                                                             nome,
                                                             QStringLiteral("750"),
                                                             QStringLiteral("751"),
                                                             "/dependente-contrato/contrato/750",
                                                             "/endereco",
                                                             nome);
    ASSERT_TRUE(faults) << "the opening did not fail with the holder's addresses still read";
    EXPECT_TRUE(faults->isEmpty()) << faults->join(u'\n').toStdString();
    closeLeftOpen(form.data());
}

// Every registration window with two stored records listed: the first one's own read fails while
// the reads sent with it are still out, and the second is opened and closed meanwhile.
TEST_F(CloseAfterAFailedOpeningTest, EveryWindowsCloseIsTakenAfterAFailedOpening)
{
    QStringList faults;
    QStringList driven;
    for (const QString &nome : RegisteredWindowNames()) {
        // A window without child windows reads nothing beside its record.
        const QPointer<TFormBaseMetodoCadastro> form = openOnly(nome);
        if (!form || form->IsSubForm() || form->ListSubCadastros().empty()) {
            closeLeftOpen(form.data());
            continue;
        }
        // Searched for no text, then for words records of the seed share.
        for (const QString &texto :
             { QString(), QStringLiteral("SOUZA"), QStringLiteral("BOLETO") }) {
            if (RowsWith(form->VertScrollBoxDados).size() >= 2)
                break;
            form->EditPesquisar->setText(texto);
            form->SearchEditButtonPesquisar->click();
            waitIdle();
        }
        const QList<TFrameBaseAdapterCadastro *> rows = RowsWith(form->VertScrollBoxDados);
        if (rows.size() < 2 || rows[0]->TagString == rows[1]->TagString) {
            closeLeftOpen(form.data());
            continue;
        }
        const std::optional<QStringList> found
            = fechaAposFalha(form, nome, rows[0]->TagString, rows[1]->TagString, "", "", nome);
        if (found) {
            driven << nome;
            faults << *found;
        }
        closeLeftOpen(form.data());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The contract's opening reads its children beside the record: it is among those driven.
    EXPECT_TRUE(driven.contains(QStringLiteral("TFormCadastroContrato")))
        << driven.join(u'\n').toStdString();
    RecordProperty("windowsDriven", int(driven.size()));
}

// What the clerk gives once his close has taken a window whose step still waits is his: the
// menu's item opens the persons' window, and its "Novo" proposes the new record whole, or a
// stored person opened from its row shows whole. That step runs inside the closed contract's wait
// for its members: the contract's close ended it with its own at that wait's end (under its own
// sign), or at its first read taken (a record's opening, which stands under no sign of a step).
TEST_F(CloseEndsTheStepRoadTest, AnotherWindowsStepDuringAClosedWindowsWaitIsItsOwn)
{
    struct TPassoDaPessoa
    {
        const char *Nome;
        std::function<TSpeedButton *(TFormCadastroPessoa &)> Botao;
        // A stored record: its name shows.
        bool Guardado = false;
    };
    bool procurou = false;
    const TPassoDaPessoa passos[] = {
        { "Novo", [](TFormCadastroPessoa &APessoas) { return APessoas.SpeedButtonNovo; } },
        { "a stored person's row",
          [&procurou](TFormCadastroPessoa &APessoas) -> TSpeedButton * {
              const QList<TFrameBaseAdapterCadastro *> rows = RowsWith(APessoas.VertScrollBoxDados);
              // Its list searched first.
              if (rows.isEmpty() && !std::exchange(procurou, true)) {
                  APessoas.EditPesquisar->setText(QStringLiteral("SOUZA"));
                  APessoas.SearchEditButtonPesquisar->click();
              }
              return rows.isEmpty() ? nullptr : rows.front()->SpeedButtonEdit;
          },
          true },
    };
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    for (const TPassoDaPessoa &passo : passos) {
        SCOPED_TRACE(passo.Nome);
        const QPointer<TFormBaseView> form = listaDeContratos();
        ASSERT_TRUE(form);
        dialogs.clearMessages();
        dialogs.answerAllQuestions(kNo);
        armHold(THoldRule { .Path = "/dependente-contrato", .Only = true });
        enum { Abrindo, Fechado, Menu, Janela, Novo, Fim } estado = Abrindo;
        QPointer<TFormCadastroPessoa> pessoas;
        bool heldThrough = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            switch (estado) {
            case Abrindo:
                if (holding() && form && stepWaits(*form)) {
                    pressAsTheClerk(form->SpeedButtonClose);
                    estado = Fechado;
                }
                return;
            case Fechado:
                if (!application.FormOpened(QStringLiteral("TFormCadastroContrato"))) {
                    clickAsTheClerk(m_menu->Rectangle());
                    estado = Menu;
                }
                return;
            case Menu:
                if (TButtonItemMenu *item = m_menu->SubMenu().front().get();
                    item->Rectangle() && item->Rectangle()->isVisible()) {
                    clickAsTheClerk(item->Rectangle());
                    estado = Janela;
                }
                return;
            case Janela:
                pessoas = dynamic_cast<TFormCadastroPessoa *>(
                    application.FormOpened(QStringLiteral("TFormCadastroPessoa")));
                if (pessoas && !pessoas->IsOpening() && !pessoas->IsBusy())
                    if (TSpeedButton *botao = passo.Botao(*pessoas); IsClickable(botao)) {
                        clickAsTheClerk(botao);
                        estado = Novo;
                    }
                return;
            case Novo:
                if (pessoas && !pessoas->IsListTabActive() && !pessoas->IsReadingRecord()
                    && !pessoas->IsBusy()) {
                    heldThrough = !m_hold->Released;
                    m_hold->release();
                    estado = Fim;
                }
                return;
            case Fim:
                return;
            }
        });
        watch.start(5);
        abrir750(*form);
        waitFor([&] { return estado == Fim; }, 10000);
        watch.stop();
        disarmHold();
        waitIdle();
        FlushDeletes();
        EXPECT_EQ(estado, Fim) << "the clerk's road stopped at step " << int(estado);
        EXPECT_TRUE(heldThrough) << "the contract's read came in before the persons' step";
        if (pessoas) {
            EXPECT_FALSE(pessoas->IsListTabActive());
            EXPECT_TRUE(pessoas->EditNome->isEnabled()) << "the record's controls were not enabled";
            if (passo.Guardado)
                EXPECT_FALSE(pessoas->EditNome->text().isEmpty()) << "the record did not show";
        }
        EXPECT_EQ(dialogs.messageTexts(), QStringList {});
        closeLeftOpen(pessoas.data());
        closeLeftOpen(form);
    }
}

// "Retornar" pressed while the record's save waits on a read before its post is the clerk's input
// during a wait: held, and never acted on inside the save that still runs. Handed in there (at a
// read sent ahead), it asked the save's question and stored the contract a second time, inside
// the save under way.
TEST_F(CloseEndsTheStepRoadTest, AReturnPressedWhileTheRecordsSaveWaitsIsNoSecondSave)
{
    QStringList faults;
    for (int read = 0; read < 5; ++read) {
        const QPointer<TFormBaseView> form = membro1101ComVencimento();
        ASSERT_TRUE(form);
        auto &cadastro = dynamic_cast<TFormBaseMetodoCadastro &>(*form);
        dialogs.clearMessages();
        dialogs.answerAllQuestions(kYes);
        demo.backend().clearRequests();
        armHold(THoldRule { .From = read });
        // The press goes in at one turn of the wait's loop; the reply goes at the next.
        int turns = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (m_hold->Released || !holding() || !cadastro.IsBusy())
                return;
            if (turns++ == 0)
                clickAsTheClerk(cadastro.SpeedButtonRetornar);
            else
                m_hold->release();
        });
        watch.start(5);
        cadastro.SpeedButtonSalvar->click();
        waitIdle();
        watch.stop();
        disarmHold();
        waitIdle();
        const QString step = QStringLiteral("read ") + QString::number(read) + QStringLiteral(": ");
        if (turns > 0 && dialogs.messageTexts().contains(kSaveQuestion))
            faults << step + QStringLiteral("asked during the save: ")
                    + dialogs.messageTexts().join(u'|');
        if (turns > 0 && demo.backend().count("POST", "/contrato/complex") != 1)
            faults << step + QStringLiteral("posted ")
                    + QString::number(demo.backend().count("POST", "/contrato/complex"))
                    + QStringLiteral(" times");
        closeLeftOpen(form);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
