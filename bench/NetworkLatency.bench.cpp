// The client against the stand-in back end across a slow network: every new connection waits
// 50 ms before it is served and every reply 50 ms before it is sent (the back end's latency
// switch, as `fake-backend --latency-ms 50` sets it), so the wall time of a step divided by
// 50 ms is the round trips it cost. Each benchmark reports, per iteration:
//   round_trips   wall time / 50 ms
//   rounds        request rounds: the longest chain of requests each sent once a reply came
//                 (the back end tells each request's round, RecordedRequest::round)
//   connections   connections the back end accepted
//   requests      requests the back end received
// and, for the first iteration alone (a process that has not yet talked to the back end, as right
// after the login), first_connections.
//
// BM_Login logs the demo user in to the menus; BM_OpenRegistrationWindow opens a registration
// window (as a user without every permission, so its permission flags are read) until its first
// list page shows; the BM_Open* of the aggregates open one seeded record in its window, from its
// list row, until every group is filled: contract 1001, a plan with every child kind, a title with
// instalments and shares, a person with addresses and contacts, a service order. The steps of a
// clerk's day follow: BM_PaymentLineDialog opens the payment-line dialog ("+" of "Formas de
// Baixa") of the receipt screen on contract 1001; BM_InstalmentRowConfirmed confirms a discount
// typed into an instalment row of that screen (its ✓), until the proposed payment line is made
// again; BM_ReceiptContractChosen chooses contract 1001 in that screen's contract field, until
// its summary, instalments and proposed payment line are in
// (BM_ReceiptContractChosenFirstOfSession: the first choice after a log-in, which reads the
// proposed line too); BM_NewContract starts a new contract until its holder form is ready, the
// first one of a window opened anew each time (its defaults not read yet);
// BM_NewContractSavedToPrintQuestion saves a new contract (holder, period and portfolio given)
// until it asks "Deseja mostrar opções de impressão?".

#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Adapter.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Form.Login.h"
#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.Message.Display.h"
#include "App.Lib.Presenter.MenuSistema.h"
#include "App.Lib.Service.Connection.h"
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Form.Cadastro.Contrato.h"
#include "App.Form.SubCadastro.DependenteContrato.h"
#include "App.Form.SubCadastro.PeriodoContrato.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.View.RecebimentoContrato.h"
#include "App.Adapter.Frame.OrdemServico.h"
#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.SubCadastro.ObitoOrdemServico.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "FakeStore.h"
#include "MemTable.h"
#include "SpeedButton.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.MenuSistema.h"
#include "Common.Lib.Utils.h"
#include "ComboBox.h"
#include "DateTime.h"
#include "DemoBackend.h"
#include "Edit.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "TabControl.h"
#include "RestRequest.h"
#include "TestMainWindow.h"

#include "BenchMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int kLatencyMs = 50;

// Messages are recorded, never shown; a question is answered "NÃO", but those listed in Yes.
class TRecordedMessages final : public TMessageDisplay
{
public:
    int Show(const TMessageRequest &ARequest) override
    {
        Shown << ARequest.Message;
        if (OnShow)
            OnShow(ARequest.Message);
        if (ARequest.Kind != TMessageType::mtQuestion)
            return mrOk;
        return Yes.contains(ARequest.Message) ? mrYes : mrNo;
    }
    QStringList Shown;
    QStringList Yes;
    // Told each message as it is shown.
    std::function<void(const QString &)> OnShow;
};

// The stand-in back end served from the repository's seed, the connection pointed at it and the
// seams that would wait for a person answered.
struct Environment
{
    DemoBackend demo { QStringLiteral(ZUNTA_SEED_FILE) };
    QTemporaryDir folder;
    TRecordedMessages *messages = nullptr;

    Environment()
    {
        demo.writeConfig(folder.path());
        qputenv("ZUNTA_HOME", folder.path().toUtf8());
        TServiceConnection::ResetInstance();
        auto recorded = std::make_unique<TRecordedMessages>();
        messages = recorded.get();
        TMessageDisplay::Install(std::move(recorded));
        // A modal window (an alert) is closed at once.
        SetModalRunner([](QWidget *AForm) { AForm->close(); });
    }
    ~Environment()
    {
        SetModalRunner({});
        TMessageDisplay::Install(nullptr);
    }
};

Environment &environment()
{
    static Environment instance;
    return instance;
}

FakeBackend &backend()
{
    return environment().demo.backend();
}

// Serves the event loop until the condition holds; false after 60 s.
bool serveUntil(const std::function<bool()> &ACondition)
{
    QElapsedTimer clock;
    clock.start();
    while (!ACondition()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// No worker runs and nothing queued for the main thread is left.
bool serveUntilIdle()
{
    const bool idle = serveUntil([] { return TUtils::RunningThreadCount() == 0; });
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return idle;
}

// The calls the client started during a step, each with the milliseconds from the step's start.
struct TStepCalls
{
    std::mutex Mutex;
    QElapsedTimer Clock;
    QStringList Calls;
};

// What one measured step cost.
class TStepCounter
{
public:
    TStepCounter()
    {
        // ZUNTA_BENCH_REQUESTS=1 lists the calls of each step on the standard error, each with
        // the milliseconds from the step's start to its sending, then the round each came in.
        if (!qEnvironmentVariableIsSet("ZUNTA_BENCH_REQUESTS"))
            return;
        m_calls = std::make_shared<TStepCalls>();
        TRestRequest::SetCallObserver([calls = m_calls](TRestMethod AMethod, const QString &AUrl) {
            const std::lock_guard lock(calls->Mutex);
            if (!calls->Clock.isValid())
                return;
            calls->Calls << QStringLiteral("%1 %2 %3")
                                .arg(calls->Clock.elapsed(), 5)
                                .arg(AMethod == TRestMethod::Get ? QStringLiteral("GET")
                                                                 : QStringLiteral("SEND"))
                                .arg(AUrl);
        });
    }
    ~TStepCounter()
    {
        if (m_calls)
            TRestRequest::SetCallObserver({});
    }
    TStepCounter(const TStepCounter &) = delete;
    TStepCounter &operator=(const TStepCounter &) = delete;

    void start()
    {
        m_connections = backend().acceptedConnections();
        m_requests = backend().requests().size();
        backend().resetRounds();
        if (m_calls) {
            const std::lock_guard lock(m_calls->Mutex);
            m_calls->Calls.clear();
            m_calls->Clock.start();
        }
        m_clock.start();
    }
    void stop(benchmark::State &AState)
    {
        const double ms = double(m_clock.nsecsElapsed()) / 1e6;
        if (m_calls) {
            const std::lock_guard lock(m_calls->Mutex);
            for (const QString &call : std::as_const(m_calls->Calls))
                std::fprintf(stderr, "  %s\n", qPrintable(call));
            // And the round each came in, as the back end tells it.
            const std::vector<RecordedRequest> received = backend().requests();
            for (std::size_t at = m_requests; at < received.size(); ++at)
                std::fprintf(stderr,
                             "    round %d %s %s\n",
                             received[at].round,
                             received[at].method.c_str(),
                             received[at].path.c_str());
            std::fprintf(stderr, "-- %.0f ms\n", ms);
            m_calls->Calls.clear();
            m_calls->Clock.invalidate();
        }
        const int connections = backend().acceptedConnections() - m_connections;
        const auto requests = backend().requests().size() - m_requests;
        m_rounds += backend().rounds();
        if (m_iterations == 0)
            m_firstConnections = connections;
        ++m_iterations;
        m_roundTrips += ms / kLatencyMs;
        m_totalConnections += connections;
        m_totalRequests += double(requests);
        AState.SetIterationTime(ms / 1000.0);
    }
    void report(benchmark::State &AState) const
    {
        if (m_iterations == 0)
            return;
        AState.counters["round_trips"] = m_roundTrips / m_iterations;
        AState.counters["rounds"] = m_rounds / m_iterations;
        AState.counters["connections"] = double(m_totalConnections) / m_iterations;
        AState.counters["requests"] = m_totalRequests / m_iterations;
        AState.counters["first_connections"] = m_firstConnections;
    }

private:
    std::shared_ptr<TStepCalls> m_calls;
    QElapsedTimer m_clock;
    int m_connections = 0;
    std::size_t m_requests = 0;
    int m_iterations = 0;
    int m_firstConnections = 0;
    double m_roundTrips = 0;
    double m_rounds = 0;
    int m_totalConnections = 0;
    double m_totalRequests = 0;
};

// The demo user logged in with the company chosen, as the login window does it, without latency.
void logIn(const QString &ALogin, const QString &ASenha)
{
    TApplicationZunta::ResetInstance();
    TServiceConnection::ResetInstance();
    TServiceConnection &connection = TServiceConnection::GetInstance();
    connection.Logar(ALogin, DigestSenha(ASenha));
    const auto empresas = connection.getListEmpresa();
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    application.EmpresaLogado().Id = empresas.front()->Id;
    application.EmpresaLogado().Empresa = empresas.front()->Empresa;
    connection.SetIdEmpresa(empresas.front()->Id);
}

void BM_Login(benchmark::State &AState)
{
    environment();
    backend().setLatency(std::chrono::milliseconds(kLatencyMs));
    TStepCounter counter;
    for (auto _ : AState) {
        // Every iteration is a program that starts: no connection is open yet.
        TServiceConnection::ResetInstance();
        TApplicationZunta::ResetInstance();
        TRestRequest::CloseIdleConnections();
        std::unique_ptr<TFormLogin> login(TFormBase::Create<TFormLogin>());
        login->EditLogin->setText(QStringLiteral("demo"));
        login->EditSenha->setText(QStringLiteral("demo1234"));
        counter.start();
        // The window reads on a worker.
        login->RectangleLogar->OnClick(nullptr);
        serveUntil([&login] { return !login->IsAguardando(); });
        login->ComboBoxEmpresa->setItemIndex(1);
        login->RectangleAcessar->OnClick(nullptr);
        serveUntil([&login] { return !login->IsAguardando(); });
        const auto menus = TBasePresenter::Create<TMenuSistemaPresenter>()->getMenuSistema();
        counter.stop(AState);
        if (!menus || menus->empty() || !login->IsLogado())
            AState.SkipWithError("the login did not reach the menus");
    }
    backend().setLatency(std::chrono::milliseconds(0));
    counter.report(AState);
}
BENCHMARK(BM_Login)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The main window of the tests, for the windows to dock in; the application's windows closed
// when it goes.
struct MainWindow
{
    std::unique_ptr<TFormPrincipalTeste> principal { TFormBase::Create<TFormPrincipalTeste>() };
    MainWindow()
    {
        principal->Install();
        principal->show();
    }
    ~MainWindow()
    {
        serveUntilIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
    }
};

void BM_OpenRegistrationWindow(benchmark::State &AState)
{
    environment();
    // "atendente" is no administrator: a window reads its permission flags.
    logIn(QStringLiteral("atendente"), QStringLiteral("atendente1234"));
    MainWindow main;
    const QString formClass = QStringLiteral("TFormCadastroBanco");
    backend().setLatency(std::chrono::milliseconds(kLatencyMs));
    TStepCounter counter;
    for (auto _ : AState) {
        counter.start();
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, formClass);
        auto *form = dynamic_cast<TFormBaseCadastro *>(application.FormOpened(formClass));
        if (!form) {
            AState.SkipWithError("the window did not open");
            break;
        }
        form->SearchEditButtonPesquisar->click();
        const bool listed = serveUntilIdle();
        counter.stop(AState);
        if (!listed || form->FrameList()->Presenter()->DataSetInfo().RecordCount() == 0)
            AState.SkipWithError("the first page did not show");
        form->CloseForm();
        serveUntilIdle();
    }
    backend().setLatency(std::chrono::milliseconds(0));
    counter.report(AState);
}
BENCHMARK(BM_OpenRegistrationWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Each iteration one step at 50 ms a reply, told its number from 1, which is true once the step
// has ended; a message shown on the way fails the benchmark.
void measureSteps(benchmark::State &AState,
                  const char *AFailure,
                  const std::function<bool(int AIteration)> &AStep)
{
    environment().messages->Shown.clear();
    backend().setLatency(std::chrono::milliseconds(kLatencyMs));
    TStepCounter counter;
    int iteration = 0;
    for (auto _ : AState) {
        counter.start();
        const bool done = AStep(++iteration);
        counter.stop(AState);
        if (!done)
            AState.SkipWithError(AFailure);
    }
    backend().setLatency(std::chrono::milliseconds(0));
    if (!environment().messages->Shown.isEmpty())
        AState.SkipWithError(
            qPrintable(QStringLiteral("shown: ") + environment().messages->Shown.join(" | ")));
    counter.report(AState);
}

// The row of that record among the rows the window lists now.
QObject *rowOf(TFormBaseCadastro &AForm, std::int64_t AId)
{
    for (TFrameBaseAdapter *row : AForm.VertScrollBoxDados->findChildren<TFrameBaseAdapter *>())
        if (row->TagString == QString::number(AId))
            return row;
    return nullptr;
}

// The registration window of that class, opened as its menu item opens it; null, the benchmark
// told, when it did not open.
TFormBaseCadastro *openWindow(benchmark::State &AState, const QString &AFormClass)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    application.OpenForm(nullptr, AFormClass);
    auto *form = dynamic_cast<TFormBaseCadastro *>(application.FormOpened(AFormClass));
    if (!form)
        AState.SkipWithError("the window did not open");
    return form;
}

// Opens record AId of the window AFormClass from its list row (the list searched for ASearch),
// each iteration until the record and every group are filled.
void openRecord(benchmark::State &AState,
                const char *AFormClass,
                const char *ASearch,
                std::int64_t AId)
{
    environment();
    logIn(QStringLiteral("demo"), QStringLiteral("demo1234"));
    MainWindow main;
    TFormBaseCadastro *form = openWindow(AState, QString::fromLatin1(AFormClass));
    if (!form)
        return;
    form->EditPesquisar->setText(QString::fromUtf8(ASearch));
    form->SearchEditButtonPesquisar->click();
    serveUntilIdle();
    QObject *row = rowOf(*form, AId);
    if (!row) {
        AState.SkipWithError("the record's row is not listed");
        return;
    }
    measureSteps(AState, "the record did not load", [form, row](int) {
        form->executeEditar(row);
        return serveUntil([form] { return !form->IsLoadingRegistro(); }) && serveUntilIdle();
    });
}

void BM_OpenContract(benchmark::State &AState)
{
    openRecord(AState, "TFormCadastroContrato", "MARIA", 750);
}
BENCHMARK(BM_OpenContract)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_OpenPlan(benchmark::State &AState)
{
    openRecord(AState, "TFormCadastroPlano", "OURO", 700);
}
BENCHMARK(BM_OpenPlan)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_OpenTitle(benchmark::State &AState)
{
    openRecord(AState, "TFormCadastroTitulo", "", 1201);
}
BENCHMARK(BM_OpenTitle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_OpenPerson(benchmark::State &AState)
{
    openRecord(AState, "TFormCadastroPessoa", "MARIA APARECIDA", 2);
}
BENCHMARK(BM_OpenPerson)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_OpenServiceOrder(benchmark::State &AState)
{
    openRecord(AState, "TFormCadastroOrdemServico", "", 8700);
}
BENCHMARK(BM_OpenServiceOrder)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A record removed from its list (bank 1050, "Sim" to the question), until the list is read
// again; the record is stored again between iterations, out of the measure.
void BM_RecordRemoved(benchmark::State &AState)
{
    environment();
    logIn(QStringLiteral("demo"), QStringLiteral("demo1234"));
    MainWindow main;
    TFormBaseCadastro *form = openWindow(AState, QStringLiteral("TFormCadastroBanco"));
    if (!form)
        return;
    FakeStore &store = environment().demo.store();
    const QJsonArray banks = store.rows(QStringLiteral("/banco"));
    const QString question = QStringLiteral("QUESTION:Remover registro?");
    environment().messages->Yes << question;
    environment().messages->Shown.clear();
    backend().setLatency(std::chrono::milliseconds(kLatencyMs));
    TStepCounter counter;
    for (auto _ : AState) {
        store.replace(QStringLiteral("/banco"), banks);
        form->SearchEditButtonPesquisar->click();
        serveUntilIdle();
        auto *row = dynamic_cast<TFrameBaseAdapterCadastro *>(rowOf(*form, 1050));
        if (!row) {
            AState.SkipWithError("the record's row is not listed");
            break;
        }
        counter.start();
        row->SpeedButtonRemoveClick();
        const bool idle = serveUntilIdle();
        counter.stop(AState);
        if (!idle || store.find(QStringLiteral("/banco"), 1050))
            AState.SkipWithError("the record was not removed");
    }
    backend().setLatency(std::chrono::milliseconds(0));
    environment().messages->Yes.removeAll(question);
    store.replace(QStringLiteral("/banco"), banks);
    QStringList shown = environment().messages->Shown;
    shown.removeAll(question);
    if (!shown.isEmpty())
        AState.SkipWithError(qPrintable(QStringLiteral("shown: ") + shown.join(" | ")));
    counter.report(AState);
}
BENCHMARK(BM_RecordRemoved)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The window of that class opened as its menu item opens it, once the reads of its opening have
// ended; null when it did not open.
template<class F>
F *openWindow(const char *AFormClass)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    const QString formClass = QString::fromLatin1(AFormClass);
    application.OpenForm(nullptr, formClass);
    serveUntilIdle();
    return dynamic_cast<F *>(application.FormOpened(formClass));
}

// The receipt screen opened from the menu on contract 1001 (id 750), its instalments and the
// proposed payment line in; null when it did not get there.
TFormViewRecebimentoContrato *openReceiptScreen()
{
    auto *view = openWindow<TFormViewRecebimentoContrato>("TFormViewRecebimentoContrato");
    if (!view)
        return nullptr;
    view->ExecuteAndDisableControl(750);
    const bool ready = serveUntil([view] {
        return TUtils::RunningThreadCount() == 0 && !view->ParcelaRows().isEmpty()
            && view->FormaBaixaPresenter().DataSetInfo().RecordCount() > 0;
    });
    serveUntilIdle();
    return ready ? view : nullptr;
}

// The receipt screen's steps, each iteration one step on the screen opened once.
void receiptScreenStep(benchmark::State &AState,
                       const std::function<bool(TFormViewRecebimentoContrato &, int)> &AStep)
{
    environment();
    logIn(QStringLiteral("demo"), QStringLiteral("demo1234"));
    MainWindow main;
    TFormViewRecebimentoContrato *view = openReceiptScreen();
    if (!view) {
        AState.SkipWithError("the receipt screen did not show the contract");
        return;
    }
    measureSteps(AState, "the step did not end", [view, &AStep](int AIteration) {
        return AStep(*view, AIteration) && serveUntilIdle();
    });
}

void BM_PaymentLineDialog(benchmark::State &AState)
{
    // The dialog shows in its container, which the modal runner closes at once.
    receiptScreenStep(AState, [](TFormViewRecebimentoContrato &AView, int) {
        AView.SpeedButtonAddFormaBaixa->click();
        return true;
    });
}
BENCHMARK(BM_PaymentLineDialog)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_InstalmentRowConfirmed(benchmark::State &AState)
{
    // A discount of another amount each time, typed as the clerk types it, then the row's ✓.
    receiptScreenStep(AState, [](TFormViewRecebimentoContrato &AView, int AIteration) {
        const auto rows = AView.ParcelaRows();
        if (rows.isEmpty())
            return false;
        TParcelaBaixaFrameAdapter *row = rows.front();
        row->EditValorDesconto->setFocus();
        row->EditValorDesconto->selectAll();
        for (QChar digit : QString::number(AIteration)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(digit));
            QCoreApplication::sendEvent(row->EditValorDesconto, &press);
        }
        row->SpeedButtonGravar->click();
        // The row tells its save done.
        environment().messages->Shown.removeAll(
            QStringLiteral("SUCCESSOperação realizada com sucesso."));
        return true;
    });
}
BENCHMARK(BM_InstalmentRowConfirmed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The receipt screen opened from the menu, contract 1001 (id 750) chosen in its contract field
// until its summary, note, instalments and proposed payment line are in; the contract is cleared
// between two choices (not measured). A session's first choice (AFirstOfSession) follows a new
// log-in of the demo user (not measured), so the proposed payment line is read in it.
void receiptContractChosen(benchmark::State &AState, bool AFirstOfSession)
{
    environment();
    logIn(QStringLiteral("demo"), QStringLiteral("demo1234"));
    MainWindow main;
    auto *view = openWindow<TFormViewRecebimentoContrato>("TFormViewRecebimentoContrato");
    TItemControl *contrato = view ? TItemControl::Of(view->EditContrato) : nullptr;
    if (!contrato) {
        AState.SkipWithError("the receipt screen did not open");
        return;
    }
    environment().messages->Shown.clear();
    TStepCounter counter;
    for (auto _ : AState) {
        contrato->Clear();
        if (AFirstOfSession)
            TServiceConnection::GetInstance().Logar(QStringLiteral("demo"),
                                                    DigestSenha(QStringLiteral("demo1234")));
        serveUntilIdle();
        backend().setLatency(std::chrono::milliseconds(kLatencyMs));
        counter.start();
        contrato->SetValueControl(QStringLiteral("750"));
        const bool ready = serveUntil([view] {
                               return TUtils::RunningThreadCount() == 0
                                   && !view->ParcelaRows().isEmpty()
                                   && view->FormaBaixaPresenter().DataSetInfo().RecordCount() > 0;
                           })
            && serveUntilIdle();
        counter.stop(AState);
        backend().setLatency(std::chrono::milliseconds(0));
        if (!ready)
            AState.SkipWithError("the contract's instalments did not show");
    }
    if (!environment().messages->Shown.isEmpty())
        AState.SkipWithError(
            qPrintable(QStringLiteral("shown: ") + environment().messages->Shown.join(" | ")));
    counter.report(AState);
}

void BM_ReceiptContractChosen(benchmark::State &AState)
{
    receiptContractChosen(AState, false);
}
BENCHMARK(BM_ReceiptContractChosen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_ReceiptContractChosenFirstOfSession(benchmark::State &AState)
{
    receiptContractChosen(AState, true);
}
BENCHMARK(BM_ReceiptContractChosenFirstOfSession)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

void closeWindow(TFormCadastroContrato *AForm)
{
    AForm->CloseForm();
    serveUntilIdle();
    FlushDeletes();
}

// A new contract from the contract window's list until its holder form is ready, its defaults
// read: each iteration the first new contract of the window opened anew (not measured).
void BM_NewContract(benchmark::State &AState)
{
    environment();
    logIn(QStringLiteral("demo"), QStringLiteral("demo1234"));
    MainWindow main;
    environment().messages->Shown.clear();
    TStepCounter counter;
    for (auto _ : AState) {
        TFormCadastroContrato *form = openWindow<TFormCadastroContrato>("TFormCadastroContrato");
        if (!form) {
            AState.SkipWithError("the window did not open");
            break;
        }
        backend().setLatency(std::chrono::milliseconds(kLatencyMs));
        counter.start();
        form->SpeedButtonNovo->click();
        const bool ready = serveUntilIdle();
        counter.stop(AState);
        backend().setLatency(std::chrono::milliseconds(0));
        if (!ready)
            AState.SkipWithError("the new contract did not get ready");
        // Left untouched, the new contract still asks to be saved on closing: answered no.
        closeWindow(form);
        environment().messages->Shown.removeAll(
            QStringLiteral("QUESTION:Você não salvou o cadastro. Confirma salvar?"));
    }
    if (!environment().messages->Shown.isEmpty())
        AState.SkipWithError(
            qPrintable(QStringLiteral("shown: ") + environment().messages->Shown.join(" | ")));
    counter.report(AState);
}
BENCHMARK(BM_NewContract)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Each iteration a new contract of the window opened once, given a holder, a period and a
// portfolio (not measured), then saved until it asks its print question.
void BM_NewContractSavedToPrintQuestion(benchmark::State &AState)
{
    environment();
    logIn(QStringLiteral("demo"), QStringLiteral("demo1234"));
    MainWindow main;
    TFormCadastroContrato *form = openWindow<TFormCadastroContrato>("TFormCadastroContrato");
    if (!form) {
        AState.SkipWithError("the window did not open");
        return;
    }
    const QString pergunta = QStringLiteral("QUESTION:Deseja mostrar opções de impressão?");
    TRecordedMessages &messages = *environment().messages;
    messages.Shown.clear();
    TStepCounter counter;
    bool asked = false;
    messages.OnShow = [&](const QString &AMessage) {
        if (AMessage == pergunta && !asked) {
            asked = true;
            counter.stop(AState);
        }
    };
    form->SpeedButtonNovo->click();
    serveUntilIdle();
    for (auto _ : AState) {
        TMemTable &dependentes = form->FormDependenteContrato->DataSetSubCadastro();
        dependentes.Append();
        dependentes.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(1560);
        dependentes.FieldByName(QStringLiteral("PESSOA"))
            ->SetAsString(QStringLiteral("ROBERTO ALVES MOREIRA"));
        dependentes.FieldByName(QStringLiteral("CODIGO_PARENTESCO"))
            ->SetAsString(QStringLiteral("01"));
        dependentes.FieldByName(QStringLiteral("LISTA_PARENTESCO"))->SetAsLargeInt(1551);
        dependentes.FieldByName(QStringLiteral("DATA_FILIACAO"))->SetAsDateTime(Date());
        dependentes.Post();
        TMemTable &periodos = form->FormPeriodoContrato->DataSetSubCadastro();
        periodos.Append();
        periodos.FieldByName(QStringLiteral("DATA_CONTRATO"))->SetAsDateTime(Date());
        periodos.Post();
        form->Presenter()
            ->FindItemControl(QStringLiteral("EditCarteira"))
            ->SetValueControl(QStringLiteral("650"));
        serveUntilIdle();
        if (form->FormDependenteContrato->TabControlCadastro->activeTab()
            == form->FormDependenteContrato->TabItemEdicao)
            form->FormDependenteContrato->SpeedButtonRetornar->click();
        serveUntilIdle();
        messages.Shown.clear();
        asked = false;
        backend().setLatency(std::chrono::milliseconds(kLatencyMs));
        counter.start();
        form->SpeedButtonSalvar->click();
        serveUntilIdle();
        backend().setLatency(std::chrono::milliseconds(0));
        if (!asked) {
            AState.SkipWithError(
                qPrintable(QStringLiteral("not asked; shown: ") + messages.Shown.join(" | ")));
            break;
        }
        messages.Shown.removeAll(QStringLiteral("SUCCESSOperação realizada com sucesso."));
        messages.Shown.removeAll(pergunta);
        if (!messages.Shown.isEmpty()) {
            AState.SkipWithError(
                qPrintable(QStringLiteral("shown: ") + messages.Shown.join(" | ")));
            break;
        }
    }
    messages.OnShow = nullptr;
    counter.report(AState);
}
BENCHMARK(BM_NewContractSavedToPrintQuestion)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// Order AId open again in the stand-in, as it was seeded.
void reopenOrder(FakeStore &AStore, std::int64_t AId)
{
    const QString resource = QStringLiteral("/ordem-servico");
    QJsonArray rows = AStore.rows(resource);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        QJsonObject row = rows.at(index).toObject();
        if (row.value(QStringLiteral("id")).toInteger() != AId)
            continue;
        row.insert(QStringLiteral("listaStatus"), 8601);
        rows.replace(index, row);
    }
    AStore.replace(resource, rows);
}

// The service order window on a new order, its death group shown and a new death record open;
// null when it did not get there.
TFormCadastroOrdemServico *newServiceOrder()
{
    auto *form = openWindow<TFormCadastroOrdemServico>("TFormCadastroOrdemServico");
    if (!form)
        return nullptr;
    form->SpeedButtonNovo->click();
    serveUntilIdle();
    for (const auto &button : form->ListMenuGrupo())
        if (button->Text() == QStringLiteral("Informações do Óbito"))
            button->Click();
    serveUntilIdle();
    form->FormObito->SpeedButtonNovo->click();
    serveUntilIdle();
    return form;
}

// The deceased of a new order chosen, until the waiting period is read and the automatic
// services are in; two people with contracts chosen in turn.
void BM_DeceasedChosen(benchmark::State &AState)
{
    environment();
    logIn(QStringLiteral("demo"), QStringLiteral("demo1234"));
    MainWindow main;
    TFormCadastroOrdemServico *form = newServiceOrder();
    if (!form) {
        AState.SkipWithError("the new order did not get ready");
        return;
    }
    TItemControl *falecido
        = form->FormObito->Presenter()->FindItemControl(QStringLiteral("EditPessoaFalecido"));
    measureSteps(AState, "the deceased was not taken", [form, falecido](int AIteration) {
        const std::int64_t id = AIteration % 2 == 1 ? 1570 : 2;
        falecido->SetValueControl(QString::number(id));
        const bool taken = serveUntilIdle() && form->FormObito->IdPessoaFalecido() == id;
        // Another deceased takes the former one's services away, as the clerk is warned.
        environment().messages->Shown.removeAll(
            QStringLiteral("WARNING:Ao alterar o falecido, será deletado todos os serviços do "
                           "contrato e adicionais que foram incluídos automaticamente."));
        return taken;
    });
}
BENCHMARK(BM_DeceasedChosen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Order 8700 (a deceased with a contract) closed from its row's menu, no charges generated, until
// the list is read again; the order is opened again in the stand-in between two (no request).
void BM_OrderClosed(benchmark::State &AState)
{
    environment();
    logIn(QStringLiteral("demo"), QStringLiteral("demo1234"));
    MainWindow main;
    auto *form = openWindow<TFormCadastroOrdemServico>("TFormCadastroOrdemServico");
    if (!form) {
        AState.SkipWithError("the window did not open");
        return;
    }
    form->SearchEditButtonPesquisar->click();
    serveUntilIdle();
    const QString fechar = QStringLiteral("QUESTION:Deseja fechar a ordem de serviço?");
    const QString sucesso = QStringLiteral("SUCCESSOperação realizada com sucesso.");
    FakeStore &store = environment().demo.store();
    environment().messages->Yes = QStringList { fechar };
    measureSteps(AState, "the order was not closed", [form, &store, &fechar, &sucesso](int) {
        reopenOrder(store, 8700);
        auto *row = dynamic_cast<TOrdemServicoFrameAdapter *>(rowOf(*form, 8700));
        if (!row)
            return false;
        row->SpeedButtonMenuLateral->click();
        serveUntilIdle();
        FlushDeletes();
        TFormMenuPrint *menu = nullptr;
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *found = dynamic_cast<TFormMenuPrint *>(widget))
                menu = found;
        if (!menu)
            return false;
        bool clicked = false;
        for (TSimpleButton *button : menu->Buttons())
            if (button->Text() == QStringLiteral("Fechar O.S")) {
                button->Rectangle()->OnClick(button->Rectangle());
                clicked = true;
                break;
            }
        const bool ended = clicked && serveUntilIdle();
        QStringList &shown = environment().messages->Shown;
        const bool closed = shown.removeAll(sucesso) == 1;
        shown.removeAll(fechar);
        shown.removeAll(QStringLiteral("QUESTION:Deseja gerar os boletos de cobrança?"));
        shown.removeAll(QStringLiteral("QUESTION:Deseja alterar o titular falecido?"));
        return ended && closed;
    });
    environment().messages->Yes.clear();
}
BENCHMARK(BM_OrderClosed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
