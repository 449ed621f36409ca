#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Form.Cadastro.Banco.h"
#include "App.Form.Cadastro.Contrato.h"
#include "App.Form.Cadastro.Pessoa.h"
#include "App.Form.SubCadastro.DependenteContrato.h"
#include "App.View.AtualizacaoTitular.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Utils.h"
#include "App.Lib.Menu.Grupo.h"

#include "Edit.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ClerkInput.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

namespace {

// Which of the reads a step makes the back end holds the replies of: from the From-th on (counted
// from the step's start), or from the first whose path holds Path.
struct THoldRule
{
    int From = 0;
    std::string Path;
    // The requests of this method are counted and held (a post's reply, say).
    std::string Method = "GET";
    // Set: a request of this method whose path holds Path is refused with this text (status 400)
    // instead of answered.
    std::string Refusal;
};

// Shared with the back end's thread: the rule, what it saw, and whether the held replies go.
struct THold
{
    std::mutex Mutex;
    THoldRule Rule;
    bool Armed = false;
    bool Holding = false;
    int Requests = 0;
    std::atomic<bool> Released { false };
};

// What a step did while the back end held a reply and the clerk pressed the close.
struct TStepClosed
{
    // The close was pressed while the step waited on a held read, and taken (the window went)
    // while it was still held.
    bool Pressed = false;
    bool Taken = false;
    // The requests the back end had got and the messages shown as the close was pressed.
    std::size_t Requests = 0;
    qsizetype Messages = 0;
    // The reads the step made in all.
    int Made = 0;
};

// A close the clerk presses while a save, or a step a save waits on, waits for the back end: the
// step ends there. The window goes, whatever he answers to a question; nothing is posted and
// nothing is shown after the press (the save question included: the record is being saved).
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
            std::optional<FakeReply> reply;
            {
                const std::lock_guard lock(hold->Mutex);
                const THoldRule &rule = hold->Rule;
                if (hold->Armed && !rule.Refusal.empty() && ARequest.method == rule.Method
                    && ARequest.path.find(rule.Path) != std::string::npos)
                    reply = FakeReply::text(rule.Refusal, 400);
            }
            if (!reply)
                reply = demo.answer(ARequest);
            const std::lock_guard lock(hold->Mutex);
            if (!hold->Armed)
                return reply;
            if (ARequest.method != hold->Rule.Method)
                return reply;
            const int request = hold->Requests++;
            if (!hold->Holding)
                hold->Holding = hold->Rule.Path.empty()
                    ? request >= hold->Rule.From
                    : ARequest.path.find(hold->Rule.Path) != std::string::npos;
            if (reply && hold->Holding && !hold->Released) {
                // A reply no step takes is let go within a few seconds: the test fails, it does
                // not hang.
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                reply->waitWhile = [hold, until] {
                    return !hold->Released && std::chrono::steady_clock::now() < until;
                };
            }
            return reply;
        });
    }
    void TearDown() override
    {
        m_hold->Released = true;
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

    // Runs AStep of the window ANome shows with the reads ARule names held; once the step waits
    // on one, the clerk presses the window's close (answering a question AAnswer), and the reads
    // are let go as soon as the window has gone, or ATaken tells the close was taken in a window
    // that stays (or a few seconds later).
    TStepClosed closeWhileItWaits(TFormBaseView *AForm,
                                  const QString &ANome,
                                  const THoldRule &ARule,
                                  int AAnswer,
                                  const std::function<void()> &AStep,
                                  const std::function<bool()> &ATaken = {})
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        const QPointer<TFormBaseView> form = AForm;
        dialogs.clearMessages();
        dialogs.answerAllQuestions(AAnswer);
        demo.backend().clearRequests();
        {
            const std::lock_guard lock(m_hold->Mutex);
            m_hold->Rule = ARule;
            m_hold->Holding = false;
            m_hold->Requests = 0;
            m_hold->Released = false;
            m_hold->Armed = true;
        }
        TStepClosed run;
        QElapsedTimer clock;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (m_hold->Released)
                return;
            {
                const std::lock_guard lock(m_hold->Mutex);
                if (!m_hold->Holding)
                    return;
            }
            if (!clock.isValid())
                clock.start();
            if (!run.Pressed) {
                // A post waits under the window's wait overlay.
                const bool posting
                    = m_hold->Rule.Method != "GET" && TFormContainer::ShowingWaitOverlay();
                if (form && (stepWaits(*form) || posting)) {
                    run.Pressed = true;
                    run.Requests = demo.backend().requests().size();
                    run.Messages = dialogs.messageTexts().size();
                    clickAsTheClerk(form->SpeedButtonClose);
                    clock.restart();
                } else if (clock.elapsed() > 1000) {
                    // A request no step of the window waits on (a read sent ahead, say).
                    m_hold->Released = true;
                }
                return;
            }
            run.Taken = !application.FormOpened(ANome) || (ATaken && ATaken());
            if (run.Taken || clock.elapsed() > 3000)
                m_hold->Released = true;
        });
        watch.start(5);
        AStep();
        watch.stop();
        m_hold->Released = true;
        {
            const std::lock_guard lock(m_hold->Mutex);
            m_hold->Armed = false;
            run.Made = m_hold->Requests;
        }
        waitIdle();
        FlushDeletes();
        return run;
    }

    // What the step did after the close was pressed, as lines of faults named by AStep.
    // AStays: the close's own save was refused, and the window stays.
    QStringList afterTheClose(const TStepClosed &ARun,
                              const QPointer<TFormBaseView> &AForm,
                              const QString &ANome,
                              const QString &AStep,
                              bool AStays = false)
    {
        QStringList faults;
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        const bool gone = AStays
            || waitFor(
                              [&] {
                                  FlushDeletes();
                                  return !AForm && !application.FormOpened(ANome);
                              },
                              5000);
        if (!gone)
            faults << AStep + QStringLiteral(": the window stayed");
        const std::vector<RecordedRequest> requests = demo.backend().requests();
        for (std::size_t at = ARun.Requests; at < requests.size(); ++at)
            if (requests[at].method != "GET")
                faults << AStep + QStringLiteral(": sent after the close: ")
                        + QString::fromStdString(requests[at].method + ' ' + requests[at].path);
        const QStringList told = dialogs.messageTexts().mid(ARun.Messages);
        if (!told.isEmpty())
            faults << AStep + QStringLiteral(": shown after the close: ") + told.join(u'|');
        if (AForm) {
            dialogs.answerAllQuestions(kNo);
            AForm->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
        }
        dialogs.clearMessages();
        return faults;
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
                if (!child || !child->IsListTabActive() || !child->isVisible())
                    continue;
                if (TFrameBaseAdapterCadastro *row = FirstEditableRow(child->VertScrollBoxDados)) {
                    row->SpeedButtonEdit->click();
                    waitIdle();
                }
            }
        }
        dialogs.clearMessages();
    }

    std::shared_ptr<THold> m_hold = std::make_shared<THold>();
};

// Every registration window, its first stored record opened (the first stored row of each child
// list opened with it, when so the save goes through), and saved: for each read the save waits on
// in turn (its lookups, its totals, its children's own steps), the clerk presses the close while
// the back end holds the reply, answering "Sim" at one read and "Não" at the next: the window goes,
// and nothing is posted or shown after.
TEST_F(CloseEndsTheStepTest, EveryWindowsSaveEndsWhereItsCloseIsTaken)
{
    constexpr int kReadsDriven = 12;
    QStringList faults;
    QStringList closed;
    for (const QString &nome : RegisteredWindowNames()) {
        bool pressedAny = false;
        for (const bool children : { true, false }) {
            if (pressedAny)
                break;
            int read = 0;
            while (read < kReadsDriven) {
                const QPointer<TFormBaseMetodoCadastro> form = openOnly(nome);
                if (!form)
                    break;
                if (!EditFirstListedRecord(form)) {
                    closeRegistration(form);
                    break;
                }
                if (children)
                    openChildRows(*form);
                // Reopened after each close; a save that went through is saved again as it stands.
                bool more = false;
                while (form && read < kReadsDriven) {
                    const int answer = read % 2 == 0 ? kYes : kNo;
                    const TStepClosed run = closeWhileItWaits(
                        form, nome, THoldRule { .From = read }, answer, [&form] {
                            form->SpeedButtonSalvar->click();
                        });
                    const QString step = nome + QStringLiteral(" / read ") + QString::number(read)
                        + (answer == kYes ? QStringLiteral(" / Sim") : QStringLiteral(" / Não"));
                    ++read;
                    if (run.Pressed) {
                        pressedAny = true;
                        closed << step;
                        faults << afterTheClose(run, form.data(), nome, step);
                        more = true;
                        break;
                    }
                    if (run.Made < read)
                        break;
                    more = true;
                }
                if (form) {
                    dialogs.answerAllQuestions(kNo);
                    closeRegistration(form);
                    dialogs.clearMessages();
                }
                if (!more)
                    break;
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The saves that wait on the back end before their post are among those driven: the contract's
    // (its total) and the service order's.
    const auto reached = [&closed](const char *AWindow) {
        return closed.filter(QLatin1String(AWindow) + QStringLiteral(" /")).size();
    };
    EXPECT_GE(reached("TFormCadastroContrato"), 1) << closed.join(u'\n').toStdString();
    EXPECT_GE(reached("TFormCadastroOrdemServico"), 1) << closed.join(u'\n').toStdString();
    RecordProperty("closesTaken", int(closed.size()));
}

// A road a fault was found on: the window brought to the step's start, the reads held, the step.
struct TFaultRoad
{
    const char *Nome;
    const char *Janela;
    // The window in the state the step starts from; null when the road is not there.
    std::function<QPointer<TFormBaseView>(class CloseEndsTheStepRoadTest &)> Abrir;
    THoldRule Hold;
    int Answer;
    std::function<void(TFormBaseView &)> Passo;
    // The wait is no save's: the close asks its own question first.
    bool Pergunta = false;
    // What the step did after its guarded part is seen only in its reads: none follows the close.
    bool NadaLidoDepois = false;
    // What the close's own save tells after its question ('|' between), where it tells anything;
    // the save refused, the window stays.
    const char *DitoPeloSalvar = nullptr;
};

void PrintTo(const TFaultRoad &ARoad, std::ostream *AOut)
{
    *AOut << ARoad.Nome;
}

class CloseEndsTheStepRoadTest : public CloseEndsTheStepTest,
                                 public ::testing::WithParamInterface<TFaultRoad>
{
public:
    // Contract 750 opened for editing from the contracts' list.
    QPointer<TFormBaseView> contrato750()
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openOnly(QStringLiteral("TFormCadastroContrato"));
        if (!form)
            return nullptr;
        SearchUntilListed(form, [&form] { return rowOf(form->VertScrollBoxDados, "750"); });
        TFrameBaseAdapterCadastro *row = rowOf(form->VertScrollBoxDados, "750");
        if (!row)
            return nullptr;
        row->SpeedButtonEdit->click();
        waitIdle();
        dialogs.clearMessages();
        return form->IsListTabActive() ? nullptr : form.data();
    }
    // The same, its member 1101 opened in "Informações Iniciais".
    QPointer<TFormBaseView> membro1101()
    {
        const QPointer<TFormBaseView> form = contrato750();
        auto *contrato = dynamic_cast<TFormCadastroContrato *>(form.data());
        if (!contrato)
            return nullptr;
        ShowGroup(contrato, QStringLiteral("Informações Iniciais"));
        TFrameBaseAdapterCadastro *row
            = rowOf(contrato->FormDependenteContrato->VertScrollBoxDados, "1101");
        if (!row)
            return nullptr;
        row->SpeedButtonEdit->click();
        waitIdle();
        dialogs.clearMessages();
        return contrato->FormDependenteContrato->IsListTabActive() ? nullptr : form;
    }
    // The same, "2" typed into the member's "Nome" without Enter.
    QPointer<TFormBaseView> membroComNomeDigitado()
    {
        const QPointer<TFormBaseView> form = membro1101();
        if (!form)
            return nullptr;
        TEdit *nome = membros(*form).EditPessoa;
        nome->setFocus();
        nome->selectAll();
        typeAsTheClerk(nome, Qt::Key_2, QStringLiteral("2"));
        if (!waitFor([nome] { return nome->text() == QLatin1String("2"); }, 5000))
            return nullptr;
        dialogs.clearMessages();
        return form;
    }
    // "Cadastro de Pessoas", its first stored person opened, "02" typed into "Sexo" without
    // Enter.
    QPointer<TFormBaseView> pessoaComSexoDigitado()
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openOnly(QStringLiteral("TFormCadastroPessoa"));
        if (!form || !EditFirstListedRecord(form))
            return nullptr;
        auto *pessoa = dynamic_cast<TFormCadastroPessoa *>(form.data());
        TEdit *sexo = pessoa ? pessoa->EditListaSexo : nullptr;
        if (!sexo)
            return nullptr;
        sexo->setFocus();
        sexo->selectAll();
        typeAsTheClerk(sexo, Qt::Key_0, QStringLiteral("0"));
        typeAsTheClerk(sexo, Qt::Key_2, QStringLiteral("2"));
        if (!waitFor([sexo] { return sexo->text() == QLatin1String("02"); }, 5000))
            return nullptr;
        dialogs.clearMessages();
        return form.data();
    }

    // ATyped typed into AEdit as the clerk types it; false when it did not arrive.
    static bool digitado(TEdit *AEdit, const QString &ATyped)
    {
        AEdit->setFocus();
        AEdit->selectAll();
        typeTextAsTheClerk(AEdit, ATyped);
        return waitFor([&] { return AEdit->text() == ATyped; }, 5000);
    }
    // "Bancos", a new bank typed: code 778, "BANCO ATRASO".
    QPointer<TFormBaseView> bancoNovo()
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openOnly(QStringLiteral("TFormCadastroBanco"));
        auto *banco = dynamic_cast<TFormCadastroBanco *>(form.data());
        if (!banco)
            return nullptr;
        banco->SpeedButtonNovo->click();
        waitIdle();
        if (!digitado(banco->EditCodigo, QStringLiteral("778"))
            || !digitado(banco->EditNome, QStringLiteral("BANCO ATRASO")))
            return nullptr;
        dialogs.clearMessages();
        return form.data();
    }
    // "Cadastro de Pessoas", a new person: a name typed, "X" typed into "Sexo" without Enter.
    QPointer<TFormBaseView> pessoaNovaComSexoX()
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openOnly(QStringLiteral("TFormCadastroPessoa"));
        auto *pessoa = dynamic_cast<TFormCadastroPessoa *>(form.data());
        if (!pessoa)
            return nullptr;
        pessoa->SpeedButtonNovo->click();
        waitIdle();
        if (!digitado(pessoa->EditNome, QStringLiteral("MARIA"))
            || !digitado(pessoa->EditListaSexo, QStringLiteral("X")))
            return nullptr;
        dialogs.clearMessages();
        return form.data();
    }
    // Enter in the window's focused field, as the clerk gives it, and what it started waited for.
    static void enterNoCampo(TFormBaseView &AForm)
    {
        const QPointer<TFormBaseView> form = &AForm;
        const std::uint64_t before = TAppUtils::MessagesShown();
        QWidget *foco = QApplication::focusWidget();
        if (!foco)
            return;
        typeAsTheClerk(foco, Qt::Key_Return, QStringLiteral("\r"));
        // The lookup's wait, the close's question, and what the close's save tells.
        waitFor([&] { return !form || TAppUtils::MessagesShown() >= before + 3; }, 5000);
    }

    // The first listed service order opened for editing.
    QPointer<TFormBaseView> ordemServico()
    {
        const QPointer<TFormBaseMetodoCadastro> form
            = openOnly(QStringLiteral("TFormCadastroOrdemServico"));
        if (!form || !EditFirstListedRecord(form))
            return nullptr;
        dialogs.clearMessages();
        return form.data();
    }

    // The window's "Salvar", as the clerk presses it.
    static void salvar(TFormBaseView &AForm)
    {
        dynamic_cast<TFormBaseMetodoCadastro &>(AForm).SpeedButtonSalvar->click();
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
        TEdit *novo = titular->EditNovoTitular;
        novo->setFocus();
        novo->selectAll();
        for (const auto &[key, text] : { std::pair { Qt::Key_1, "1" },
                                         std::pair { Qt::Key_1, "1" },
                                         std::pair { Qt::Key_0, "0" },
                                         std::pair { Qt::Key_1, "1" } })
            typeAsTheClerk(novo, key, QLatin1String(text));
        if (!waitFor([novo] { return novo->text() == QLatin1String("1101"); }, 5000))
            return nullptr;
        dialogs.clearMessages();
        return view;
    }

    static TFrameBaseAdapterCadastro *rowOf(QWidget *AIn, const char *AId)
    {
        for (TFrameBaseAdapterCadastro *row : RowsWith(AIn))
            if (row->TagString == QLatin1String(AId))
                return row;
        return nullptr;
    }
    static TFormSubCadastroDependenteContrato &membros(TFormBaseView &AForm)
    {
        return *dynamic_cast<TFormCadastroContrato &>(AForm).FormDependenteContrato;
    }
};

TEST_P(CloseEndsTheStepRoadTest, TheWindowGoesAndNothingFollows)
{
    const TFaultRoad &road = GetParam();
    const QString nome = QLatin1String(road.Janela);
    const QPointer<TFormBaseView> form = road.Abrir(*this);
    ASSERT_TRUE(form) << "the road's window did not open";
    // A window whose close's own save is refused stays: its close was taken once it asked its
    // question (the step it ended ends then), and the reads are let go at once.
    std::function<bool()> taken;
    if (road.DitoPeloSalvar)
        taken = [this] { return dialogs.messageTexts().contains(kSaveQuestion); };
    const TStepClosed run = closeWhileItWaits(
        form, nome, road.Hold, road.Answer, [&] { road.Passo(*form); }, taken);
    ASSERT_TRUE(run.Pressed) << "the step waited on no held read";
    // The close's own question, when the record is not being saved, is the close's.
    const QStringList told = dialogs.messageTexts().mid(run.Messages);
    if (road.Pergunta) {
        EXPECT_EQ(told.value(0), kSaveQuestion);
        dialogs.clearMessages();
        dialogs.answerAllQuestions(road.Answer);
    }
    const TStepClosed closed { .Pressed = run.Pressed,
                               .Taken = run.Taken,
                               .Requests = run.Requests,
                               .Messages = road.Pergunta ? 0 : run.Messages,
                               .Made = run.Made };
    if (road.DitoPeloSalvar) {
        // Only the save's own messages: none of the step the close ended.
        QStringList salvar;
        for (const QString &dito : told.mid(road.Pergunta ? 1 : 0))
            salvar << dito.trimmed();
        EXPECT_EQ(salvar.join(u'|'), QString::fromUtf8(road.DitoPeloSalvar));
        dialogs.clearMessages();
    }
    const std::vector<RecordedRequest> requests = demo.backend().requests();
    const QStringList faults = afterTheClose(
        closed, form, nome, QLatin1String(road.Nome), road.DitoPeloSalvar != nullptr);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    if (road.NadaLidoDepois)
        for (std::size_t at = run.Requests; at < requests.size(); ++at)
            ADD_FAILURE() << "read after the close: " << requests[at].path;
}

const TFaultRoad kFaultRoads[] = {
    // Saving the open member reads the holder's lists again, before the contract is posted.
    { "ContractSavedWhileTheHoldersListsAreRead_Nao",
      "TFormCadastroContrato",
      &CloseEndsTheStepRoadTest::membro1101,
      { .Path = "/endereco" },
      kNo,
      [](TFormBaseView &AForm) { CloseEndsTheStepRoadTest::salvar(AForm); } },
    // "Sim" starts no second save of the record being saved (which, the first one going on, would
    // post the contract twice): nothing is posted at all.
    { "ContractSavedWhileTheHoldersListsAreRead_Sim",
      "TFormCadastroContrato",
      &CloseEndsTheStepRoadTest::membro1101,
      { .Path = "/endereco" },
      kYes,
      [](TFormBaseView &AForm) { CloseEndsTheStepRoadTest::salvar(AForm); } },
    { "MembersOwnSaveWhileTheHoldersListsAreRead_Nao",
      "TFormCadastroContrato",
      &CloseEndsTheStepRoadTest::membro1101,
      { .Path = "/endereco" },
      kNo,
      [](TFormBaseView &AForm) {
          CloseEndsTheStepRoadTest::membros(AForm).SpeedButtonSalvar->click();
      } },
    // The save confirms the typed lookup first: no refusal of the field comes after the close.
    { "TypedLookupConfirmedBySave_Nao",
      "TFormCadastroPessoa",
      &CloseEndsTheStepRoadTest::pessoaComSexoDigitado,
      { .From = 0 },
      kNo,
      [](TFormBaseView &AForm) { CloseEndsTheStepRoadTest::salvar(AForm); } },
    // The contract's save checks its open member first, confirming the member's typed lookup: no
    // refusal, titled with the member's window or not, comes after the close.
    { "MembersTypedNameConfirmedByTheContractsSave_Nao",
      "TFormCadastroContrato",
      &CloseEndsTheStepRoadTest::membroComNomeDigitado,
      { .From = 0 },
      kNo,
      [](TFormBaseView &AForm) { CloseEndsTheStepRoadTest::salvar(AForm); } },
    // An operation on the contract confirms its typed lookups first: no refusal comes after the
    // close.
    { "OperationConfirmsItsTypedLookup_Nao",
      "TFormViewAtualizacaoTitular",
      &CloseEndsTheStepRoadTest::titularDigitado,
      { .From = 0 },
      kNo,
      [](TFormBaseView &AForm) {
          TRectangle *gravar = dynamic_cast<TFormViewAtualizacaoTitular &>(AForm).RectangleGravar;
          clickAt(gravar, gravar->rect().center());
      } },
    // The close's "Sim" during a lookup's read (Enter in "Sexo"): the lookup ends there and tells
    // nothing; only the save the answer starts tells what it refuses.
    { "LookupEndedByACloseWhoseSaveIsRefused_Sim",
      "TFormCadastroPessoa",
      &CloseEndsTheStepRoadTest::pessoaNovaComSexoX,
      { .From = 0 },
      kYes,
      &CloseEndsTheStepRoadTest::enterNoCampo,
      true,
      false,
      "WARNING:Informações não localizadas.|WARNING:O campo Sexo não possui um valor válido." },
    // The member's check-list reads its stored links under the contract window's sign.
    { "MembersCheckListReadsItsStoredLinks",
      "TFormCadastroContrato",
      &CloseEndsTheStepRoadTest::membro1101,
      { .Path = "/plano-dependente-contrato" },
      kNo,
      [](TFormBaseView &AForm) {
          for (const auto &group : CloseEndsTheStepRoadTest::membros(AForm).ListMenuGrupo())
              if (group->Text() == QLatin1String("Vincular Planos"))
                  clickAt(group->Rectangle(), group->Rectangle()->rect().center());
      },
      true },
    // Closing the saved order (a guarded part of its save) reads whether its deceased held a
    // contract: the save ends there, and the order is neither closed nor read back after.
    { "ServiceOrderClosedAfterItsSave_Sim",
      "TFormCadastroOrdemServico",
      &CloseEndsTheStepRoadTest::ordemServico,
      { .Path = "/is-titular/" },
      kYes,
      [](TFormBaseView &AForm) { CloseEndsTheStepRoadTest::salvar(AForm); },
      false,
      true },
};

// A close pressed while a save's or an action's post waits under the window's wait overlay.
const TFaultRoad kPostRoads[] = {
    { "BankSavedWhileItsPostWaits",
      "TFormCadastroBanco",
      &CloseEndsTheStepRoadTest::bancoNovo,
      { .Path = "/banco", .Method = "POST" },
      kNo,
      [](TFormBaseView &AForm) { CloseEndsTheStepRoadTest::salvar(AForm); },
      false,
      true },
    { "ContractSavedWhileItsPostWaits",
      "TFormCadastroContrato",
      &CloseEndsTheStepRoadTest::contrato750,
      { .Path = "/contrato/complex", .Method = "POST" },
      kNo,
      [](TFormBaseView &AForm) { CloseEndsTheStepRoadTest::salvar(AForm); },
      false,
      true },
    // Nothing of the closing is told after the window went, whether the back end accepts it or
    // refuses it.
    { "ServiceOrderClosedAfterItsSaveWhileItsPostWaits",
      "TFormCadastroOrdemServico",
      &CloseEndsTheStepRoadTest::ordemServico,
      { .Path = "/ordem-servico/fechamento", .Method = "POST" },
      kYes,
      [](TFormBaseView &AForm) { CloseEndsTheStepRoadTest::salvar(AForm); },
      false,
      true },
    { "ServiceOrderClosingRefusedAfterTheWindowWent",
      "TFormCadastroOrdemServico",
      &CloseEndsTheStepRoadTest::ordemServico,
      { .Path = "/ordem-servico/fechamento",
        .Method = "POST",
        .Refusal = "WARNING:A ordem de serviço não está aberta." },
      kYes,
      [](TFormBaseView &AForm) { CloseEndsTheStepRoadTest::salvar(AForm); },
      false,
      true },
};

INSTANTIATE_TEST_SUITE_P(Posts,
                         CloseEndsTheStepRoadTest,
                         ::testing::ValuesIn(kPostRoads),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

INSTANTIATE_TEST_SUITE_P(Roads,
                         CloseEndsTheStepRoadTest,
                         ::testing::ValuesIn(kFaultRoads),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

} // namespace
