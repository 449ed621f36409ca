#include "App.Base.Form.FilterReport.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Presenter.Report.h"
#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.WaitInputPolicy.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "Memo.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ClerkInput.h"
#include "support/LookupPlaces.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WindowOutcome.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTime>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace windows_type_ahead {
namespace {

// A read the back end holds: armed, the next GET whose path starts with Path is answered as the
// stand-in answers it, once let go.
struct THeldRead
{
    std::atomic<bool> Armed { false };
    std::atomic<bool> Arrived { false };
    std::atomic<bool> Released { false };
    std::string Path;
};

// One thing the clerk does: keys typed ("⏎" Enter, "⇥" Tab, "←" Left), a click or a double click
// on a control (found by its name in the window, or by the window's own finder), a Ctrl+V.
struct TStep
{
    enum TKind { Keys, Click, DoubleClick, Paste } Kind;
    const char *What = "";
};

TStep keys(const char *AKeys)
{
    return { TStep::Keys, AKeys };
}
TStep click(const char *AControl)
{
    return { TStep::Click, AControl };
}
TStep doubleClick(const char *AControl)
{
    return { TStep::DoubleClick, AControl };
}
TStep paste()
{
    return { TStep::Paste, "" };
}

// What the clerk sees and what went out once the script has run.
struct TOutcome
{
    QStringList Fields;
    QStringList Requests;
    QStringList Messages;
    QString Focus;
};

// A clerk's script in a window: what he does before the read goes out (up to its Enter), and
// what he does at once after it. Run once with every reply at once, once with the read held
// while the rest is given.
struct TScript
{
    const char *Name;
    const char *Window;
    // Brings the window to where the script starts and gives the focus to the control the clerk
    // starts in (by its name).
    void (*Prepare)(TFormBaseView &);
    const char *StartsIn;
    std::vector<TStep> Before;
    const char *Held;
    std::vector<TStep> During;
    // A field the script fills, and what it holds then (the digits of it for a masked one).
    const char *Field;
    const char *Holds;
};

void PrintTo(const TScript &AScript, std::ostream *AOut)
{
    *AOut << AScript.Name;
}

QString digitsOf(const QString &AText)
{
    QString digits;
    for (const QChar c : AText)
        if (c.isDigit())
            digits += c;
    return digits;
}

class TypeAheadDrive : public LookupPlacesDrive
{
protected:
    TypeAheadDrive()
        : LookupPlacesDrive(
            { .Size = kOfficeScreen, .Activate = true, .ShowFailures = true, .CloseModals = true })
    { }

    void SetUp() override
    {
        LookupPlacesDrive::SetUp();
        demo.backend().setFallback([held = m_held, demo = &demo](const RecordedRequest &ARequest) {
            std::optional<FakeReply> reply = demo->answer(ARequest);
            if (ARequest.method != "GET" || ARequest.path.rfind(held->Path, 0) != 0
                || !held->Armed.exchange(false))
                return reply;
            held->Arrived = true;
            if (reply)
                reply->waitWhile = [held] { return !held->Released.load(); };
            return reply;
        });
    }
    void TearDown() override
    {
        m_held->Armed = false;
        m_held->Released = true;
        LookupPlacesDrive::TearDown();
    }

    // Nothing more goes on: no worker runs, nothing held is still to be handed in.
    static void settle()
    {
        for (int volta = 0; volta < 200; ++volta) {
            waitIdle();
            QCoreApplication::processEvents();
            if (!TWaitInputPolicy::Holds() && TUtils::RunningThreadCount() == 0)
                return;
        }
        ADD_FAILURE() << "the window never settled";
    }

    static QWidget *find(QWidget &AWindow, const char *AName)
    {
        if (auto *report = dynamic_cast<TFormBaseFilterReport *>(&AWindow))
            for (TSimpleButton *kind : report->PresenterReport().ButtonsReport())
                if (kind && kind->Text() == QString::fromUtf8(AName))
                    return kind->Rectangle();
        for (QWidget *widget : WindowParts(AWindow))
            if (widget->objectName() == QString::fromUtf8(AName) && widget->isVisible())
                return widget;
        return nullptr;
    }

    void give(QWidget &AWindow, const TStep &AStep)
    {
        QWidget *tela = principal.get();
        switch (AStep.Kind) {
        case TStep::Keys:
            typeTextAsTheClerk(tela, QString::fromUtf8(AStep.What));
            return;
        case TStep::Paste:
            pasteAsTheClerk(tela);
            return;
        case TStep::Click:
        case TStep::DoubleClick:
            if (QWidget *control = find(AWindow, AStep.What))
                clickAsTheClerk(control, AStep.Kind == TStep::Click ? 1 : 2);
            else
                ADD_FAILURE() << "no " << AStep.What;
            return;
        }
    }

    // The window of the script, brought to its start; null when it does not open.
    QPointer<TFormBaseView> start(const TScript &AScript)
    {
        QPointer<TFormBaseView> janela = openView(AScript.Window);
        if (!janela)
            return nullptr;
        AScript.Prepare(*janela);
        settle();
        QWidget *edit = find(*janela, AScript.StartsIn);
        if (!edit)
            return nullptr;
        principal->activateWindow();
        edit->setFocus();
        EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == edit; }));
        dialogs.clearMessages();
        demo.backend().clearRequests();
        return janela;
    }

    TOutcome outcome(QWidget *AWindow)
    {
        TOutcome seen;
        if (AWindow)
            seen.Fields = WindowFields(*AWindow);
        seen.Requests = RecordedRequests(demo.backend());
        seen.Messages = dialogs.messageTexts();
        if (QWidget *focus = QApplication::focusWidget())
            seen.Focus = focus->objectName();
        return seen;
    }

    void finish(QPointer<TFormBaseView> &AWindow)
    {
        m_held->Released = true;
        settle();
        if (AWindow) {
            AWindow->ExecuteProcCloseForm();
            settle();
        }
        FlushDeletes();
        dialogs.clearMessages();
    }

    // The script played in AWindow, its start focused. With every reply at once (AHeld null),
    // each step given once the window has settled from the one before: what a clerk who waits
    // sees; a message his read brings stops him (what he gives after it would go to the
    // message). Held: the steps before the read given, the read (the next GET whose path starts
    // with AHeld) held as it goes out, the rest given at once while it is held, past the busy
    // sign's delay, then the read let go. AArrived tells whether the read was held. AQuick: the
    // read is let go a few turns of the event loop after the rest was given, and a read that does
    // not go out is known by the window going idle without it.
    TOutcome play(QPointer<QWidget> AWindow,
                  const std::vector<TStep> &ABefore,
                  const std::vector<TStep> &ADuring,
                  const char *AHeld,
                  bool *AArrived = nullptr,
                  bool AQuick = false)
    {
        dialogs.clearMessages();
        demo.backend().clearRequests();
        if (!AHeld) {
            for (const TStep &step : ABefore) {
                give(*AWindow, step);
                settle();
            }
            const bool told = !dialogs.messageTexts().isEmpty();
            for (const TStep &step : ADuring) {
                if (!AWindow || told)
                    break;
                give(*AWindow, step);
                settle();
            }
            return outcome(AWindow);
        }
        m_held->Path = AHeld;
        m_held->Arrived = false;
        m_held->Released = false;
        m_held->Armed = true;
        bool released = false;
        int turns = 0;
        QElapsedTimer clock;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (released || !m_held->Arrived)
                return;
            if (!clock.isValid()) {
                clock.start();
                if (AWindow)
                    for (const TStep &step : ADuring)
                        give(*AWindow, step);
                return;
            }
            // Quick: a few turns of the event loop take in all that was given, or hold it.
            if (AQuick ? ++turns < 3 : clock.elapsed() < TFormBase::BusySignDelayMs + 100)
                return;
            released = true;
            m_held->Released = true;
        });
        watch.start(10);
        for (const TStep &step : ABefore)
            give(*AWindow, step);
        // A read that never goes out (nothing to read for the text) is not waited for long.
        QElapsedTimer given;
        given.start();
        int idle = 0;
        const bool arrived = waitFor(
                                 [&] {
                                     if (released)
                                         return true;
                                     const bool still
                                         = !m_held->Arrived && TUtils::RunningThreadCount() == 0;
                                     if (AQuick) {
                                         idle = still && !TWaitInputPolicy::Holds() ? idle + 1 : 0;
                                         return idle > 3;
                                     }
                                     return still && given.elapsed() > 500;
                                 },
                                 10000)
            && released;
        if (AArrived)
            *AArrived = arrived;
        watch.stop();
        m_held->Armed = false;
        m_held->Released = true;
        settle();
        return outcome(AWindow);
    }

    // A script's window, brought to its start, played, and closed.
    // A field that shows the clock's time as the window opened (the service order's time of
    // attendance) reads "<abertura>": the two runs may open on either side of a minute.
    TOutcome played(const TScript &AScript, bool AHeld, bool *AArrived = nullptr)
    {
        const QString antes = QTime::currentTime().toString(QStringLiteral("HH:mm"));
        QPointer<TFormBaseView> janela = start(AScript);
        const QString depois = QTime::currentTime().toString(QStringLiteral("HH:mm"));
        EXPECT_NE(janela, nullptr);
        if (!janela)
            return {};
        TOutcome seen = play(janela.data(),
                             AScript.Before,
                             AScript.During,
                             AHeld ? AScript.Held : nullptr,
                             AArrived);
        finish(janela);
        for (QString &field : seen.Fields)
            for (const QString &hora : { antes, depois })
                field.replace(QStringLiteral("=") + hora + QStringLiteral(" #"),
                              QStringLiteral("=<abertura> #"));
        return seen;
    }

    std::shared_ptr<THeldRead> m_held = std::make_shared<THeldRead>();
};

class TypeAheadTest : public TypeAheadDrive, public ::testing::WithParamInterface<TScript>
{
};

// What a quick clerk types and clicks while a read is out ends where it would have ended had the
// read come at once: the same fields hold the same text, the same records are chosen, the same
// requests go out, the same messages are told.
TEST_P(TypeAheadTest, EndsAsWithEveryReplyAtOnce)
{
    const TScript &script = GetParam();
    QClipboard *clipboard = QApplication::clipboard();
    const QString before = clipboard->text();
    clipboard->setText(QStringLiteral("MARIA"));
    const auto restore = qScopeGuard([&] { clipboard->setText(before); });
    const TOutcome esperado = played(script, false);
    bool chegou = false;
    const TOutcome visto = played(script, true, &chegou);
    EXPECT_TRUE(chegou) << "the read was never held";
    EXPECT_EQ(visto.Fields, esperado.Fields);
    EXPECT_EQ(visto.Requests, esperado.Requests);
    EXPECT_EQ(visto.Messages, esperado.Messages);
    EXPECT_EQ(visto.Focus, esperado.Focus);
    if (script.Field) {
        const QString prefix = QString::fromUtf8(script.Field) + QStringLiteral("=");
        QString texto;
        for (const QString &field : esperado.Fields)
            if (field.startsWith(prefix))
                texto = field.mid(prefix.size()).section(QStringLiteral(" #"), 0, 0);
        const QString holds = QString::fromUtf8(script.Holds);
        EXPECT_TRUE(texto == holds || (!digitsOf(holds).isEmpty() && digitsOf(texto) == holds))
            << script.Field << " holds \"" << texto.toStdString() << "\" with every reply at once";
    }
}

void newRecord(TFormBaseView &AWindow)
{
    if (auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(&AWindow))
        cadastro->SpeedButtonNovo->click();
}

// A new collection schedule whose note already holds a text.
void newScheduleWithANote(TFormBaseView &AWindow)
{
    newRecord(AWindow);
    waitIdle();
    for (QWidget *widget : WindowParts(AWindow))
        if (auto *memo = qobject_cast<QPlainTextEdit *>(widget);
            memo && memo->objectName() == QStringLiteral("MemoObservacao"))
            memo->setPlainText(QStringLiteral("LIGAR PARA JOAO"));
}

// A new person, on its contacts, a new contact begun.
void newContact(TFormBaseView &AWindow)
{
    auto *pessoa = dynamic_cast<TFormBaseMetodoCadastro *>(&AWindow);
    ASSERT_NE(pessoa, nullptr);
    pessoa->SpeedButtonNovo->click();
    waitIdle();
    for (const auto &grupo : pessoa->ListMenuGrupo())
        if (grupo->FormSubCadastro && grupo->FormSubCadastro->windowTitle() == "Contatos") {
            grupo->Click();
            waitIdle();
            auto *contatos = dynamic_cast<TFormBaseMetodoCadastro *>(grupo->FormSubCadastro.data());
            ASSERT_NE(contatos, nullptr);
            contatos->SpeedButtonNovo->click();
            return;
        }
    ADD_FAILURE() << "no contacts";
}

// The settled titles chosen as the report's kind.
void settledTitles(TFormBaseView &AWindow)
{
    auto *relatorio = dynamic_cast<TFormBaseFilterReport *>(&AWindow);
    ASSERT_NE(relatorio, nullptr);
    for (TSimpleButton *tipo : relatorio->PresenterReport().ButtonsReport())
        if (tipo && tipo->Text() == QStringLiteral("Títulos Baixados"))
            tipo->Rectangle()->click();
}

const TScript scripts[] = {
    // The contact's kind by its code, Enter, and on at once to the phone.
    { "ContactKindThenPhone",
      "TFormCadastroPessoa",
      newContact,
      "EditListaTipoContato",
      { keys("01⏎") },
      "/",
      { keys("⇥31988776655⇥") },
      "EditTelefone",
      "31988776655" },
    // A service order's contracting person by code, Enter, and at once a click into the
    // kinship and its code with Enter, during the person's reads.
    { "OrderPersonThenKinship",
      "TFormCadastroOrdemServico",
      newRecord,
      "EditPessoaContratante",
      { keys("2⏎") },
      "/pessoa",
      { click("EditListaParentescoContratante"), keys("03⏎") },
      "EditListaParentescoContratante",
      "CÔNJUGE" },
    // A plot's block, type, size and status typed in one go, each code with its Enter.
    { "PlotTypedInOneGo",
      "TFormCadastroCemiterioLocal",
      newRecord,
      "EditCemiterioBloco",
      { keys("8530⏎") },
      "/cemiterio-bloco",
      { keys("⇥01⏎⇥8540⏎⇥L⏎") },
      "EditCemiterioLocalTamanho",
      "JAZIGO DUPLO" },
    // The contract of a collection schedule, Enter, a click into the note and the note typed.
    { "ScheduleContractThenNote",
      "TFormCadastroAgendaCobranca",
      newRecord,
      "EditContrato",
      { keys("750⏎") },
      "/contrato/pesquisa/750",
      { click("MemoObservacao"), keys("ABC") },
      "MemoObservacao",
      "ABC" },
    // The account of the settled-titles report, Enter, a click into the person and a name.
    { "ReportAccountThenPerson",
      "TFormTituloFilterReport",
      settledTitles,
      "EditConta",
      { keys("1050⏎") },
      "/conta/pesquisa/1050",
      { click("EditPessoa"), keys("MARIA") },
      "EditPessoa",
      "MARIA" },
    { "ReportAccountTabThenPasted",
      "TFormTituloFilterReport",
      settledTitles,
      "EditConta",
      { keys("1050⏎") },
      "/conta/pesquisa/1050",
      { keys("⇥"), paste() },
      nullptr,
      nullptr },
    // A caret move and a key in the account after its Enter.
    { "ReportAccountCaretMoved",
      "TFormTituloFilterReport",
      settledTitles,
      "EditConta",
      { keys("1050⏎") },
      "/conta/pesquisa/1050",
      { keys("←←9") },
      nullptr,
      nullptr },
    // The action double-clicked during the lookup: it acts as a double click does with the
    // replies at once.
    { "ReportGerarDoubleClicked",
      "TFormTituloFilterReport",
      settledTitles,
      "EditConta",
      { keys("1050⏎") },
      "/conta/pesquisa/1050",
      { doubleClick("RectangleGerar") },
      nullptr,
      nullptr },
    // Two clicks into the note, slower than a double click, during the contract's read: two
    // clicks they stay, and the key after them goes where the caret is, replacing nothing.
    { "ScheduleNoteClickedTwiceSlowly",
      "TFormCadastroAgendaCobranca",
      newScheduleWithANote,
      "EditContrato",
      { keys("750⏎") },
      "/contrato/pesquisa/750",
      { click("MemoObservacao"), click("MemoObservacao"), keys("X") },
      "MemoObservacao",
      "LIGAR PARA JOAOX" },
    { "ScheduleSaveDoubleClicked",
      "TFormCadastroAgendaCobranca",
      newRecord,
      "EditContrato",
      { keys("750⏎") },
      "/contrato/pesquisa/750",
      { doubleClick("SpeedButtonSalvar") },
      nullptr,
      nullptr },
};

INSTANTIATE_TEST_SUITE_P(TypeAhead,
                         TypeAheadTest,
                         ::testing::ValuesIn(scripts),
                         [](const auto &AInfo) { return std::string(AInfo.param.Name); });

// Every registered window and dialog with a lookup, at the first lookup a clerk reaches in it:
// a code typed and Enter, and at once Tab and a text; a code and Enter, and at once a caret move
// and a key. Each ends as with the reply at once: the same fields, chosen records, requests,
// messages and focus. One window of each class serves all its scripts and both runs; what a run
// typed into it is put back before the next, and the fields each run changed are compared.
class EveryLookupTypeAheadTest : public TypeAheadDrive
{
protected:
    // The texts of the window's edits and memos, to put back before a run.
    static std::vector<std::pair<QPointer<QWidget>, QString>> textsOf(QWidget &AWindow)
    {
        std::vector<std::pair<QPointer<QWidget>, QString>> texts;
        for (QWidget *widget : WindowParts(AWindow)) {
            if (auto *edit = qobject_cast<TEdit *>(widget))
                texts.emplace_back(edit, edit->text());
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
                texts.emplace_back(memo, memo->toPlainText());
        }
        return texts;
    }
    static void putBack(const std::vector<std::pair<QPointer<QWidget>, QString>> &ATexts,
                        const QWidget *ABut)
    {
        for (const auto &[widget, text] : ATexts) {
            if (widget == ABut)
                continue;
            if (auto *edit = qobject_cast<TEdit *>(widget.data()); edit && edit->text() != text)
                edit->setText(text);
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget.data());
                     memo && memo->toPlainText() != text)
                memo->setPlainText(text);
        }
    }
};

TEST_F(EveryLookupTypeAheadTest, EndsAsWithTheReplyAtOnce)
{
    const std::vector<std::pair<std::vector<TStep>, std::vector<TStep>>> roteiros = {
        { { keys("1⏎") }, { keys("⇥ABC") } },
        { { keys("1⏎") }, { keys("←2") } },
    };
    QStringList faltas;
    QStringList semLeitura;
    int pesquisas = 0;
    for (const QString &nome : RegisteredWindowNames()) {
        // The window opened to find its lookups serves the runs, as it opened or taken back to a
        // new record.
        const std::vector<TLugar> places = lugares(nome, true);
        if (places.empty())
            continue;
        const TLugar &lugar = places.front();
        QPointer<QWidget> raiz = abrir(nome, lugar.Grupo);
        ASSERT_NE(raiz, nullptr) << nome.toStdString();
        // Opened whole, its defaults proposed, before the first run empties the lookup.
        settle();
        QPointer<QWidget> janela = m_docked ? static_cast<QWidget *>(m_docked.data()) : raiz.data();
        const auto abertos = textsOf(*janela);
        ++pesquisas;
        for (std::size_t roteiro = 0; roteiro < roteiros.size(); ++roteiro) {
            const auto &[antes, durante] = roteiros[roteiro];
            TOutcome vistos[2];
            bool chegou = true;
            for (const bool segura : { false, true }) {
                QPointer<TEdit> edit = raiz ? achar(raiz, lugar) : nullptr;
                if (!edit || !janela)
                    break;
                // Emptied, its default too, so that the code typed is all it holds; the other
                // fields as the window opened, whatever emptying it or the run before did to them.
                if (TItemControl *item = TItemControl::Of(edit))
                    item->Clear();
                edit->clear();
                settle();
                putBack(abertos, edit);
                settle();
                raiz->window()->activateWindow();
                edit->setFocus();
                waitFor([&] { return !edit || QApplication::focusWidget() == edit; });
                const QStringList inicio = outcome(janela).Fields;
                // Each run in a session of its own: what the client keeps for a session (the
                // receipt screen's proposed payment line) is read afresh in each.
                {
                    const TTestsOwnRequests own(*this);
                    fake.connection().Logar(QStringLiteral("demo"),
                                            DigestSenha(QStringLiteral("demo1234")));
                }
                vistos[segura]
                    = play(janela, antes, durante, segura ? "/" : nullptr, &chegou, true);
                // What the run changed: a field the window sets back on its own as the lookup is
                // emptied may start either run otherwise.
                vistos[segura].Fields.removeIf(
                    [&inicio](const QString &AField) { return inicio.contains(AField); });
                CloseSearchWindow();
            }
            const TOutcome &esperado = vistos[0];
            const TOutcome &visto = vistos[1];
            if (!chegou)
                semLeitura << nome;
            else if (visto.Fields != esperado.Fields || visto.Requests != esperado.Requests
                     || visto.Messages != esperado.Messages || visto.Focus != esperado.Focus)
                faltas << nome + QStringLiteral(" (") + lugar.Nome + QStringLiteral(", script ")
                        + QString::number(roteiro + 1) + QStringLiteral("): ")
                        + visto.Fields.join(u',') + QStringLiteral(" | ")
                        + visto.Messages.join(u',') + QStringLiteral(" | ") + visto.Focus
                        + QStringLiteral(" where at once ") + esperado.Fields.join(u',')
                        + QStringLiteral(" | ") + esperado.Messages.join(u',')
                        + QStringLiteral(" | ") + esperado.Focus;
        }
        fechar();
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    EXPECT_GT(pesquisas, 10);
    RecordProperty("lookups", pesquisas);
    RecordProperty("noRead", semLeitura.join(u' ').toStdString());
}

} // namespace
} // namespace windows_type_ahead
