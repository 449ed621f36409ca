#include "App.Base.Form.FilterReport.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Presenter.Report.h"
#include "App.Form.Cadastro.AgendaCobranca.h"
#include "App.Form.Cadastro.Banco.h"
#include "App.Form.FilterReport.Titulo.h"
#include "App.View.AtualizacaoValores.h"
#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.WaitInputPolicy.h"
#include "App.Base.Presenter.h"

#include "Edit.h"
#include "RestRequest.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/BusyWhileHeld.h"
#include "support/HeldReply.h"
#include "support/ClerkScripts.h"
#include "support/ClerkInput.h"
#include "support/MainWindowDrive.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace {

class InputDuringAWaitTest : public MainWindowDrive
{
protected:
    InputDuringAWaitTest()
        : MainWindowDrive(
            { .Size = kOfficeScreen, .Activate = true, .ShowFailures = true, .CloseModals = true })
    { }

    // AEdit focused as the clerk leaves it, ATyped in it.
    void typedInto(QWidget *AEdit, const QString &ATyped)
    {
        principal->activateWindow();
        AEdit->setFocus();
        EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == AEdit; }));
        typeText(AEdit, ATyped);
    }

    // The report kind AKind chosen in AReport; null chooses none.
    static void chooseKind(TFormTituloFilterReport &AReport, const char *AKind)
    {
        for (TSimpleButton *tipo : AReport.PresenterReport().ButtonsReport())
            if (AKind && tipo && tipo->Text() == QString::fromUtf8(AKind))
                tipo->Rectangle()->click();
        waitIdle();
    }
};

// A lookup's code typed with Enter, and the clerk clicking at once a button of the window while
// the lookup's read waits (before its busy sign shows, the wait going on past it): the click is
// taken once the wait has ended, as it would have been had the read come at once. Clicked twice,
// it is taken once.
struct TClickedInALookupsWait
{
    const char *Name;
    const char *Window;
    // The report kind chosen first; null for none.
    const char *Kind;
    const char *Typed;
    // The lookup's read, held.
    const char *Read;
    int Clicks;
    // What the click shows: its message (the start of it), or its request.
    const char *Message;
    const char *Sent;
    // A report kind clicked after the clicks; null for none.
    const char *Then = nullptr;
};

void PrintTo(const TClickedInALookupsWait &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class ClickedInALookupsWaitTest : public InputDuringAWaitTest,
                                  public ::testing::WithParamInterface<TClickedInALookupsWait>
{
};

TEST_P(ClickedInALookupsWaitTest, IsTakenWhenTheWaitEnds)
{
    const TClickedInALookupsWait &caso = GetParam();
    QPointer<TFormBaseView> janela = openView(caso.Window);
    ASSERT_NE(janela, nullptr);
    QWidget *edit = nullptr;
    QWidget *botao = nullptr;
    if (auto *relatorio = dynamic_cast<TFormTituloFilterReport *>(janela.data())) {
        chooseKind(*relatorio, caso.Kind);
        edit = relatorio->EditConta;
        botao = relatorio->RectangleGerar;
    } else if (auto *agenda = dynamic_cast<TFormCadastroAgendaCobranca *>(janela.data())) {
        agenda->SpeedButtonNovo->click();
        waitIdle();
        edit = agenda->EditContrato;
        botao = agenda->SpeedButtonSalvar;
    }
    ASSERT_TRUE(edit && botao);
    typedInto(edit, QString::fromUtf8(caso.Typed));
    dialogs.clearMessages();

    demo.backend().clearRequests();
    int refused = 0;
    TWaitInputPolicy::SetRefusalObserver([&refused](ulong) { ++refused; });
    const auto observed = qScopeGuard([] { TWaitInputPolicy::SetRefusalObserver({}); });
    int refusedAsGiven = 0;
    EXPECT_TRUE(ClerkActsWhileHeld(
        demo.backend(),
        "GET",
        caso.Read,
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [&] {
            for (int vez = 0; vez < caso.Clicks; ++vez)
                clickAsTheClerk(botao);
            if (auto *relatorio = dynamic_cast<TFormTituloFilterReport *>(janela.data()))
                for (TSimpleButton *tipo : relatorio->PresenterReport().ButtonsReport())
                    if (caso.Then && tipo && tipo->Text() == QString::fromUtf8(caso.Then))
                        clickAsTheClerk(tipo->Rectangle());
            QCoreApplication::processEvents();
            refusedAsGiven = refused;
        },
        [&] { typeAsTheClerk(principal.get(), Qt::Key_Return, QStringLiteral("\r")); }));
    EXPECT_EQ(demo.backend().count("GET", caso.Read), 1u);
    // A second click of a control whose first one is still held is refused as it is given.
    EXPECT_EQ(refusedAsGiven, caso.Clicks - 1);
    if (caso.Message) {
        const QStringList said = dialogs.messageTexts();
        ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
        EXPECT_TRUE(said.first().startsWith(QString::fromUtf8(caso.Message)))
            << said.first().toStdString();
    }
    if (caso.Sent) {
        std::string pedidos;
        for (const RecordedRequest &pedido : demo.backend().requests())
            pedidos += pedido.method + " " + pedido.path + "\n";
        EXPECT_EQ(demo.backend().count("GET", caso.Sent), 1u)
            << pedidos << dialogs.messageTexts().join(u'|').toStdString();
    }
    if (janela) {
        janela->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
}

const TClickedInALookupsWait clickedInALookupsWait[] = {
    { "ReportGenerated",
      "TFormTituloFilterReport",
      "Títulos Baixados",
      "1050",
      "/conta/pesquisa/1050",
      1,
      nullptr,
      "/titulo/baixado" },
    // "Gerar" and then another report kind clicked during the lookup: the report asked is the
    // one chosen as "Gerar" was clicked, before the kind changes.
    { "ReportGeneratedThenAnotherKind",
      "TFormTituloFilterReport",
      "Títulos Baixados",
      "1050",
      "/conta/pesquisa/1050",
      1,
      nullptr,
      "/titulo/baixado",
      "Títulos à Vencer" },
    // Clicked twice, slower than a double click, while the lookup reads: the second click is
    // refused as it is given (the first one, still held, acts once the lookup is in).
    { "ReportGeneratedOnceForTwoClicks",
      "TFormTituloFilterReport",
      "Títulos Baixados",
      "1050",
      "/conta/pesquisa/1050",
      2,
      nullptr,
      "/titulo/baixado" },
    { "NoKindRefused",
      "TFormTituloFilterReport",
      nullptr,
      "1050",
      "/conta/pesquisa/1050",
      1,
      "WARNING:Selecione um relatório.",
      nullptr },
    { "ScheduleSaveRefused",
      "TFormCadastroAgendaCobranca",
      nullptr,
      "750",
      "/contrato/pesquisa/750",
      1,
      "WARNING:O campo Data de Cobrança",
      nullptr },
    // The lookup finds nothing: the clerk is told so, and the click he made before he knew it
    // goes with the step (the save would look the text up again and refuse it).
    { "NotFoundTakesNoClick",
      "TFormCadastroAgendaCobranca",
      nullptr,
      "987654",
      "/contrato/pesquisa/987654",
      1,
      "WARNING:Informações não localizadas.",
      nullptr },
};

INSTANTIATE_TEST_SUITE_P(InputDuringAWait,
                         ClickedInALookupsWaitTest,
                         ::testing::ValuesIn(clickedInALookupsWait),
                         [](const auto &AInfo) { return std::string(AInfo.param.Name); });

// "Adicionar todos" clicked again while the values its first click asked for are read, as a
// double click's second press or as a click of its own: the second click is refused as it is
// given, the busy sign shown at once, and the values are read once.
class ClickedAgainDuringItsReadTest : public InputDuringAWaitTest,
                                      public ::testing::WithParamInterface<bool>
{
};

TEST_P(ClickedAgainDuringItsReadTest, IsRefusedAtOnce)
{
    QStyleHints *hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    if (!GetParam())
        hints->setMouseDoubleClickInterval(1);
    const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(interval); });
    QPointer<TFormBaseView> janela = openView("TFormViewAtualizacaoValoresPlanos");
    ASSERT_NE(janela, nullptr);
    auto *valores = dynamic_cast<TFormViewAtualizacaoValores *>(janela.data());
    ASSERT_NE(valores, nullptr);
    TSpeedButton *todos = valores->SpeedButtonNovo;
    bool sinal = false;
    demo.backend().clearRequests();
    EXPECT_TRUE(ClerkActsWhileHeld(
        demo.backend(),
        "GET",
        "/atualizacao-valores/planos",
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [&] {
            clickAsTheClerk(todos);
            QCoreApplication::processEvents();
            sinal = janela && janela->IsBusyIndicatorShown();
        },
        [&] { clickAsTheClerk(todos); }));
    waitIdle();
    EXPECT_EQ(demo.backend().count("GET", "/atualizacao-valores/planos"), 1u);
    EXPECT_TRUE(sinal) << "the second click went without a sign";
    if (janela) {
        janela->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(InputDuringAWait,
                         ClickedAgainDuringItsReadTest,
                         ::testing::Values(true, false),
                         [](const auto &AInfo) {
                             return std::string(AInfo.param ? "DoubleClick" : "SecondClick");
                         });

// A save or a report's generation clicked, and clicked again (slower than a double click) while
// its request waits under the window's wait overlay: the overlay does not offer the window, so
// the second click goes nowhere, neither during the wait nor after it. One request is sent, and
// nothing follows the save's success (no second save, of the record or of the blank one after it).
struct TClickedUnderAnOverlay
{
    const char *Name;
    const char *Window;
    const char *Method;
    const char *Path;
};

void PrintTo(const TClickedUnderAnOverlay &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class ClickedUnderAnOverlayTest : public InputDuringAWaitTest,
                                  public ::testing::WithParamInterface<TClickedUnderAnOverlay>
{
};

TEST_P(ClickedUnderAnOverlayTest, IsNotTakenAgain)
{
    const TClickedUnderAnOverlay &caso = GetParam();
    QStyleHints *hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(1);
    const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(interval); });
    QPointer<TFormBaseView> janela = openView(caso.Window);
    ASSERT_NE(janela, nullptr);
    QWidget *botao = nullptr;
    if (auto *relatorio = dynamic_cast<TFormTituloFilterReport *>(janela.data())) {
        chooseKind(*relatorio, "Títulos Baixados");
        typedInto(relatorio->EditConta, QStringLiteral("1050"));
        typeAsTheClerk(principal.get(), Qt::Key_Return, QStringLiteral("\r"));
        waitIdle();
        botao = relatorio->RectangleGerar;
    } else if (auto *banco = dynamic_cast<TFormCadastroBanco *>(janela.data())) {
        banco->SpeedButtonNovo->click();
        waitIdle();
        banco->EditCodigo->setText(QStringLiteral("777"));
        banco->EditNome->setText(QStringLiteral("banco y"));
        botao = banco->SpeedButtonSalvar;
    }
    ASSERT_NE(botao, nullptr);
    dialogs.clearMessages();

    // The stand-in's reply; the report it has none for.
    const FakeBackend::Handler answer = [this](const RecordedRequest &ARequest) {
        if (std::optional<FakeReply> reply = demo.answer(ARequest))
            return *reply;
        return FakeReply::json(R"({"message":"ERROR:Recurso não encontrado."})", 404);
    };
    demo.backend().clearRequests();
    EXPECT_TRUE(ClerkActsWhileHeld(
        demo.backend(),
        caso.Method,
        caso.Path,
        answer,
        [&] { clickAsTheClerk(botao); },
        [&] { clickAsTheClerk(botao); }));
    // A request sent after the hold is answered at once, and counted.
    demo.backend().on(caso.Method, caso.Path, answer);
    waitIdle();
    EXPECT_EQ(demo.backend().count(caso.Method, caso.Path), 1u);
    // The save's success is the last thing said.
    const QStringList said = dialogs.messageTexts();
    if (caso.Method == std::string("POST"))
        EXPECT_TRUE(!said.isEmpty() && said.last().contains(QStringLiteral("sucesso")))
            << said.join(u'|').toStdString();
    if (janela) {
        janela->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
}

const TClickedUnderAnOverlay clickedUnderAnOverlay[] = {
    { "BankSaved", "TFormCadastroBanco", "POST", "/banco" },
    { "ReportGenerated", "TFormTituloFilterReport", "GET", "/titulo/baixado" },
};

INSTANTIATE_TEST_SUITE_P(InputDuringAWait,
                         ClickedUnderAnOverlayTest,
                         ::testing::ValuesIn(clickedUnderAnOverlay),
                         [](const auto &AInfo) { return std::string(AInfo.param.Name); });

// A wait of the main thread under the wait overlay of a window's opening, which lets a click
// through to the window's close: the close pressed meanwhile is not taken during the wait (the
// step waiting goes on), but as it ends, the overlay still standing.
TEST_F(InputDuringAWaitTest, ACloseLetThroughAnOverlayClosesOnceTheWaitEnds)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    QPointer<TFormBaseView> janela = openView("TFormCadastroBanco");
    ASSERT_NE(janela, nullptr);
    std::unique_ptr<TFormContainer> espera = TFormContainer::New();
    espera->Execute();
    espera->LetClickThrough(janela->SpeedButtonClose);
    std::promise<void> fim;
    const std::shared_future<void> liberada = fim.get_future().share();
    bool abertaNaEspera = false;
    int voltas = 0;
    QTimer clerk;
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        if (++voltas == 1)
            clickAsTheClerk(janela->SpeedButtonClose);
        if (voltas < 5)
            return;
        clerk.stop();
        abertaNaEspera = janela && application.FormOpened(QStringLiteral("TFormCadastroBanco"));
        fim.set_value();
    });
    clerk.start(10);
    TBasePresenter::runOffMainThread([liberada] { liberada.wait(); });
    EXPECT_TRUE(abertaNaEspera);
    EXPECT_TRUE(waitFor(
        [&] { return !application.FormOpened(QStringLiteral("TFormCadastroBanco")); }, 3000))
        << "the close pressed during the wait was lost";
    espera.reset();
    waitIdle();
    FlushDeletes();
}

// A row removed, and another row's edit clicked while the removal waits (the rows not offered
// meanwhile): the click is refused as it is given, the busy sign shown at once, and no record opens
// once the removal has ended.
TEST_F(InputDuringAWaitTest, AnotherRowsEditDuringARemovalIsRefused)
{
    TFormBaseMetodoCadastro *janela = openRegistration(QStringLiteral("TFormCadastroBanco"));
    ASSERT_NE(janela, nullptr);
    SearchUntilListed(janela, [janela] { return RowsWith(janela->VertScrollBoxDados).size() > 1; });
    const QList<TFrameBaseAdapterCadastro *> rows = RowsWith(janela->VertScrollBoxDados);
    ASSERT_GT(rows.size(), 1);
    const QPointer<TSpeedButton> removal = rows[0]->SpeedButtonRemove;
    const QPointer<TSpeedButton> edit = rows[1]->SpeedButtonEdit;
    const std::string outro = "/banco/" + rows[1]->TagString.toStdString();
    dialogs.answerAllQuestions(kYes);
    demo.backend().clearRequests();
    bool sinal = false;
    EXPECT_TRUE(ClerkActsWhileHeld(
        demo.backend(),
        "DELETE",
        "/banco",
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [&] {
            ASSERT_NE(edit, nullptr);
            clickAsTheClerk(edit);
            QCoreApplication::processEvents();
            sinal = janela->IsBusyIndicatorShown();
        },
        [&] { clickAsTheClerk(removal); }));
    waitIdle();
    EXPECT_TRUE(sinal) << "the click went without a sign";
    EXPECT_TRUE(janela->IsListTabActive()) << "the other row's record opened";
    EXPECT_EQ(demo.backend().count("GET", outro), 0u);
    closeRegistration(janela);
}

// An account's code typed with Enter, keys typed on while it is read, and the window closed: the
// keys were for the window, and go with it. The window behind, its search box back in the
// clerk's hands, shows none of them once the read comes.
TEST_F(InputDuringAWaitTest, KeysForAWindowClosedDuringItsWaitGoWithIt)
{
    TFormBaseMetodoCadastro *atras = openRegistration(QStringLiteral("TFormCadastroBanco"));
    ASSERT_NE(atras, nullptr);
    QPointer<TFormBaseView> janela = openView("TFormTituloFilterReport");
    ASSERT_NE(janela, nullptr);
    auto *relatorio = dynamic_cast<TFormTituloFilterReport *>(janela.data());
    ASSERT_NE(relatorio, nullptr);
    chooseKind(*relatorio, "Títulos Baixados");
    typedInto(relatorio->EditConta, QStringLiteral("1050"));
    // Once the report's window has gone, the clerk is back in the search box behind.
    QTimer deVolta;
    QObject::connect(&deVolta, &QTimer::timeout, [&] {
        if (!janela || !janela->RectanglePrincipal->isVisible()) {
            deVolta.stop();
            atras->EditPesquisar->setFocus();
        }
    });
    EXPECT_TRUE(ClerkActsWhileHeld(
        demo.backend(),
        "GET",
        "/conta/pesquisa/1050",
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [&] {
            typeTextAsTheClerk(principal.get(), QStringLiteral("QQ"));
            clickAsTheClerk(janela->SpeedButtonClose);
            deVolta.start(5);
        },
        [&] { typeAsTheClerk(principal.get(), Qt::Key_Return, QStringLiteral("\r")); }));
    waitIdle();
    FlushDeletes();
    EXPECT_FALSE(janela) << "the window stayed";
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(atras->EditPesquisar));
    EXPECT_EQ(atras->EditPesquisar->text(), QString());
    closeRegistration(atras);
}

// Holds the first call a worker makes once armed, until the test lets it go: a list load under
// way, whatever its address. The calls of the main thread go on.
class WorkerCallHeld
{
public:
    WorkerCallHeld()
    {
        TRestRequest::SetCallObserver([this](TRestMethod, const QString &AUrl) {
            {
                const std::lock_guard lock(m_mutex);
                m_calls.append(AUrl);
            }
            if (std::this_thread::get_id() == m_main || !m_armed.exchange(false))
                return;
            m_held = true;
            m_release.wait();
        });
    }
    ~WorkerCallHeld()
    {
        release();
        TRestRequest::SetCallObserver({});
    }
    WorkerCallHeld(const WorkerCallHeld &) = delete;
    WorkerCallHeld &operator=(const WorkerCallHeld &) = delete;

    void arm()
    {
        const std::lock_guard lock(m_mutex);
        m_calls.clear();
        m_held = false;
        m_go = std::promise<void>();
        m_release = m_go.get_future().share();
        m_armed = true;
    }
    bool held() const { return m_held; }
    void release()
    {
        m_armed = false;
        if (m_release.valid()
            && m_release.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            m_go.set_value();
    }
    // An address called more than once since armed; empty for none.
    QString calledTwice() const
    {
        const std::lock_guard lock(m_mutex);
        for (const QString &call : m_calls)
            if (m_calls.count(call) > 1)
                return call;
        return {};
    }

private:
    const std::thread::id m_main = std::this_thread::get_id();
    mutable std::mutex m_mutex;
    QStringList m_calls;
    std::atomic<bool> m_armed { false };
    std::atomic<bool> m_held { false };
    std::promise<void> m_go;
    std::shared_future<void> m_release;
};

// The list searched with Enter and the clerk typing on at once into the search box while the list
// loads (its controls disabled): what only types is in the box once the list is in, the focus
// back in it; an Enter typed meanwhile is not handed back (nor what follows it), so the search
// is not started again. Nothing is asked twice.
struct TTypedWhileTheListLoads
{
    const char *Name;
    // As typeTextAsTheClerk reads it; the clipboard holds "ARI".
    const char *Keys;
    const char *Box;
    // The focus ends in the box; else where a Tab from the box takes it.
    bool InTheBox = true;
};

class ListLoadDrive : public InputDuringAWaitTest
{
protected:
    // The list of AForm searched for no text (else, refused, for the seed's holder), ACase typed
    // during its load. Returns what failed, empty for nothing; AStarted tells whether a load
    // started.
    QString typedWhileTheListLoads(TFormBaseMetodoCadastro *AForm,
                                   const TTypedWhileTheListLoads &ACase,
                                   bool &AStarted)
    {
        AStarted = false;
        QPointer<TFormBaseMetodoCadastro> janela = AForm;
        QWidget *tela = principal.get();
        if (!AForm->EditPesquisar->isVisible() || !AForm->EditPesquisar->isEnabled())
            return {};
        WorkerCallHeld worker;
        QString antes;
        bool loading = false;
        for (const QString &texto : { QString(), QStringLiteral("MARIA") }) {
            tela->activateWindow();
            janela->EditPesquisar->setFocus();
            if (!waitFor([&] { return QApplication::focusWidget() == janela->EditPesquisar; }))
                return QStringLiteral("the search box took no focus");
            janela->EditPesquisar->setText(texto);
            dialogs.clearMessages();
            worker.arm();
            typeAsTheClerk(tela, Qt::Key_Return, QStringLiteral("\r"));
            waitFor([&] { return worker.held() || !dialogs.messageTexts().isEmpty(); }, 3000);
            if (worker.held()) {
                antes = texto;
                AStarted = true;
                loading = !janela->LayoutControlsForm->isEnabled();
                break;
            }
            worker.release();
            waitIdle();
            if (!janela)
                return QStringLiteral("the window went");
        }
        if (!AStarted)
            return {};
        typeTextAsTheClerk(tela, QString::fromUtf8(ACase.Keys));
        // The keys delivered while the load is held.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        worker.release();
        waitIdle();
        const QString esperado = antes + QLatin1String(ACase.Box);
        // What was held is all handed in.
        waitFor([] { return !TWaitInputPolicy::Holds(); }, 2000);
        waitIdle();
        waitFor([&] { return !janela || janela->EditPesquisar->text() == esperado; }, 2000);
        waitIdle();
        if (!janela)
            return QStringLiteral("the window went");
        QStringList faltas;
        if (!loading)
            faltas << QStringLiteral("the list was not loading");
        if (janela->EditPesquisar->text() != esperado)
            faltas << QStringLiteral("the box shows \"%1\"").arg(janela->EditPesquisar->text());
        if (ACase.InTheBox && QApplication::focusWidget() != janela->EditPesquisar)
            faltas << QStringLiteral("the focus is not in the box");
        if (!ACase.InTheBox) {
            // Where a Tab from the box takes the focus with nothing loading.
            QWidget *depois = QApplication::focusWidget();
            janela->EditPesquisar->setFocus();
            typeAsTheClerk(tela, Qt::Key_Tab, QStringLiteral("\t"));
            waitIdle();
            if (!depois || depois != QApplication::focusWidget())
                faltas << QStringLiteral("the focus is in %1, not in %2")
                              .arg(depois ? depois->objectName() : QStringLiteral("nothing"),
                                   QApplication::focusWidget()
                                       ? QApplication::focusWidget()->objectName()
                                       : QStringLiteral("nothing"));
        }
        if (const QString twice = worker.calledTwice(); !twice.isEmpty())
            faltas << QStringLiteral("asked twice: ") + twice;
        return faltas.join(QStringLiteral("; "));
    }
};

void PrintTo(const TTypedWhileTheListLoads &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class TypedWhileTheListLoadsTest : public ListLoadDrive,
                                   public ::testing::WithParamInterface<TTypedWhileTheListLoads>
{
};

TEST_P(TypedWhileTheListLoadsTest, StaysTheClerks)
{
    QClipboard *clipboard = QApplication::clipboard();
    const QString before = clipboard->text();
    clipboard->setText(QStringLiteral("ARI"));
    const auto restore = qScopeGuard([&] { clipboard->setText(before); });
    auto *janela = openRegistration(QStringLiteral("TFormViewAcompanhamentoCobranca"));
    ASSERT_NE(janela, nullptr);
    bool started = false;
    const QString falta = typedWhileTheListLoads(janela, GetParam(), started);
    EXPECT_TRUE(started);
    EXPECT_TRUE(falta.isEmpty()) << falta.toStdString();
    closeRegistration(janela);
}

const TTypedWhileTheListLoads typedWhileTheListLoads[] = {
    { "Typed", "XYZ\b", "XY" },
    // An Enter searches again, once the first search is in, and what follows it stays typed.
    { "EnterAndAfter", "M⏎A", "MA" },
    { "Pasted", "⎘", "ARI" },
    { "TypedAroundAPaste", "M⎘A", "MARIA" },
    { "CaretMoved", "MR←A", "MAR" },
    { "TabbedAway", "MAR⇥", "MAR", false },
};

INSTANTIATE_TEST_SUITE_P(InputDuringAWait,
                         TypedWhileTheListLoadsTest,
                         ::testing::ValuesIn(typedWhileTheListLoads),
                         [](const auto &AInfo) { return std::string(AInfo.param.Name); });

// A hold of the clerk's input ends with its window, whatever ends the window while its read is
// still out: closed by the clerk, freed, or the window a lookup's unseen search goes on from
// closed. At once no input is held any more and a key is taken; nothing typed before reaches
// anything once the read comes. (A hold found without its window asserts in a debug build.)
enum class TWindowGoes { Closed, Freed, LookupsWindowClosed };

class HoldEndsWithItsWindowTest : public ListLoadDrive,
                                  public ::testing::WithParamInterface<TWindowGoes>
{
};

TEST_P(HoldEndsWithItsWindowTest, AndTheClientTakesInputAtOnce)
{
    const bool lookup = GetParam() == TWindowGoes::LookupsWindowClosed;
    QPointer<TFormBaseView> janela
        = openView(lookup ? "TFormTituloFilterReport" : "TFormCadastroBanco");
    ASSERT_NE(janela, nullptr);
    QWidget *tela = principal.get();
    QWidget *edit = lookup
        ? static_cast<QWidget *>(dynamic_cast<TFormTituloFilterReport &>(*janela).EditPessoa)
        : dynamic_cast<TFormBaseMetodoCadastro &>(*janela).EditPesquisar;
    typedInto(edit, QStringLiteral("MARIA"));
    WorkerCallHeld worker;
    worker.arm();
    typeAsTheClerk(tela, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(waitFor([&] { return worker.held(); }, 5000));
    typeTextAsTheClerk(tela, QStringLiteral("XY"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(TWaitInputPolicy::Holds()) << "nothing was held during the read";
    if (GetParam() == TWindowGoes::Freed)
        delete janela.data();
    else
        clickAsTheClerk(janela->SpeedButtonClose);
    EXPECT_TRUE(waitFor([&] { return !TWaitInputPolicy::Holds(); }, 2000))
        << "a hold outlived its window";
    const clerk_scripts::TKeysTaken taken(Qt::Key_F24);
    typeAsTheClerk(tela, Qt::Key_F24, QString());
    EXPECT_TRUE(waitFor([&] { return taken.Count > 0; }, 2000)) << "the client took no key";
    worker.release();
    waitIdle();
    FlushDeletes();
    for (const QWidget *widget : QApplication::allWidgets())
        if (const auto *line = qobject_cast<const QLineEdit *>(widget))
            EXPECT_FALSE(line->text().contains(QStringLiteral("XY")))
                << line->objectName().toStdString();
    EXPECT_FALSE(janela) << "the window stayed";
}

INSTANTIATE_TEST_SUITE_P(InputDuringAWait,
                         HoldEndsWithItsWindowTest,
                         ::testing::Values(TWindowGoes::Closed,
                                           TWindowGoes::Freed,
                                           TWindowGoes::LookupsWindowClosed),
                         [](const auto &AInfo) {
                             switch (AInfo.param) {
                             case TWindowGoes::Closed:
                                 return std::string("Closed");
                             case TWindowGoes::Freed:
                                 return std::string("Freed");
                             case TWindowGoes::LookupsWindowClosed:
                                 return std::string("LookupsWindowClosed");
                             }
                             return std::string();
                         });

// Every registered window with a list: MARIA typed into its search box during the list's load is
// there once the list is in; nothing asked twice.
class EveryListTest : public ListLoadDrive
{
};

TEST_F(EveryListTest, ItsSearchBoxKeepsWhatIsTypedDuringItsLoad)
{
    const TTypedWhileTheListLoads maria { "Maria", "MARIA", "MARIA" };
    QStringList faltas;
    QStringList semCarga;
    int listas = 0;
    driveEveryRegisteredWindow(
        [&](TFormBaseMetodoCadastro *AForm, const QString &ANome) {
            bool started = false;
            const QString falta = typedWhileTheListLoads(AForm, maria, started);
            if (!falta.isEmpty())
                faltas << ANome + QStringLiteral(": ") + falta;
            if (started)
                ++listas;
            else
                semCarga << ANome;
        },
        [](QWidget *, QWidget *, const QString &) {});
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    EXPECT_GT(listas, 20) << "not loaded: " << semCarga.join(u' ').toStdString();
    RecordProperty("lists", listas);
    RecordProperty("notLoaded", semCarga.join(u' ').toStdString());
}

// A deceased found by a lookup's search and picked unseen: the services of his contract are added
// under a wait overlay the pick shows on its way, while the lookup's step and its own wait still
// stand. What the clerk types meanwhile is refused as he types it (the overlay is his sign), never
// held for the step beneath and handed in once the overlay has gone, nor swallowed by it unseen.
TEST_F(InputDuringAWaitTest, KeysUnderTheWaitOverlayALookupsPickShowsAreRefused)
{
    TFormBaseMetodoCadastro *ordem = openRegistration(QStringLiteral("TFormCadastroOrdemServico"));
    ASSERT_NE(ordem, nullptr);
    ordem->SpeedButtonNovo->click();
    waitIdle();
    ShowGroup(ordem, QStringLiteral("Informações do Óbito"));
    QLineEdit *falecido = nullptr;
    for (QWidget *widget : WindowParts(*ordem))
        if (widget->objectName() == QLatin1String("EditPessoaFalecido") && widget->isVisible())
            falecido = qobject_cast<QLineEdit *>(widget);
    ASSERT_NE(falecido, nullptr);
    principal->activateWindow();
    falecido->setFocus();
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == falecido; }));
    std::vector<ulong> recusadas;
    TWaitInputPolicy::SetRefusalObserver([&](ulong ATime) { recusadas.push_back(ATime); });
    const auto semObservador = qScopeGuard([] { TWaitInputPolicy::SetRefusalObserver({}); });
    ulong antes = 0;
    std::size_t recusadasAntesDaResposta = 0;
    {
        HeldReply servicos(
            demo.backend(),
            "GET",
            "/servico-ordem-servico/falecido/3",
            [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
            HeldReply::TOthers::Answered);
        // Once the overlay shows, the clerk types; the services come a while later.
        bool digitou = false;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            const TFormContainer *top = TFormContainer::TopLayerOver(principal.get());
            if (digitou || !top || top->FormView())
                return;
            digitou = true;
            antes = ClerkClock::Next(0);
            const std::size_t jaRecusadas = recusadas.size();
            typeTextAsTheClerk(principal.get(), QStringLiteral("QQ"));
            QTimer::singleShot(TFormBase::BusySignDelayMs + 100, [&, jaRecusadas] {
                recusadasAntesDaResposta = recusadas.size() - jaRecusadas;
                servicos.release();
            });
        });
        vigia.start(5);
        // Only one person's name holds both words: the search's one row is picked unseen.
        typeTextAsTheClerk(principal.get(), QStringLiteral("CARLOS DOS\u23CE"));
        ASSERT_TRUE(waitFor([&] { return digitou; }));
        vigia.stop();
        EXPECT_TRUE(waitFor([&] { return !TFormContainer::TopLayerOver(principal.get()); }));
    }
    waitIdle();
    EXPECT_EQ(std::count_if(recusadas.begin(),
                            recusadas.end(),
                            [antes](ulong ATime) { return ATime > antes; }),
              2)
        << "each Q refused";
    EXPECT_EQ(recusadasAntesDaResposta, 2U) << "refused as typed, not held until the step ends";
    EXPECT_EQ(falecido->text(), QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    for (QWidget *widget : WindowParts(*ordem))
        if (const auto *edit = qobject_cast<QLineEdit *>(widget);
            edit && edit->text().contains(u'Q'))
            ADD_FAILURE() << edit->objectName().toStdString() << " took "
                          << edit->text().toStdString();
    closeRegistration(ordem);
}

} // namespace
