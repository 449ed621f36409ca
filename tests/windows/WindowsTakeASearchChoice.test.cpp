#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Form.Cadastro.AgendaCobranca.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"

#include "AniIndicator.h"
#include "Edit.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/ClerkInput.h"
#include "support/LookupPlaces.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace windows_take_a_search_choice {
namespace {

// The read of the record a row names, held: armed with the row's id, the next GET whose path ends
// in that id is answered as the stand-in answers it once let go.
struct THeldRead
{
    std::string Id;
    std::atomic<bool> Armed { false };
    std::atomic<bool> Arrived { false };
    std::atomic<bool> Released { true };
    // The path held, written before Arrived.
    std::string Path;
};

// What the clerk saw while the read of his choice was held.
struct TSeen
{
    bool Reached = false;
    // Some window stood busy, and each one busy could show its sign and take its close: its
    // indicator lies in shown, enabled parents, its close in enabled ones.
    bool SignWhereSeen = false;
    QStringList Busy;
    // The search window had left the side area, the focus back in the edit it served.
    bool SearchGone = false;
    bool FocusInTheEdit = false;
};

// A lookup's search window shown and a row chosen in it, the read of the record chosen held: the
// search window steps aside at once, the clerk is back in the lookup edit, and the read waits
// under a busy sign he sees, over the form whose close he can press.
class WindowsTakeASearchChoiceTest : public LookupPlacesDrive
{
protected:
    WindowsTakeASearchChoiceTest()
        : LookupPlacesDrive({ .Size = kOfficeScreen,
                              .Activate = true,
                              .ShowFailures = true,
                              .CloseModals = true,
                              .Answer = kNo })
    { }

    void SetUp() override
    {
        LookupPlacesDrive::SetUp();
        demo.backend().setFallback([held = m_held, demo = &demo](const RecordedRequest &ARequest) {
            std::optional<FakeReply> reply = demo->answer(ARequest);
            const std::string &path = ARequest.path;
            const std::string tail = '/' + held->Id;
            if (!reply || ARequest.method != "GET" || ARequest.hasParam("search")
                || path.size() < tail.size()
                || path.compare(path.size() - tail.size(), tail.size(), tail) != 0
                || !held->Armed.exchange(false))
                return reply;
            held->Path = path;
            reply->waitWhile = [held] { return !held->Released.load(); };
            held->Arrived = true;
            return reply;
        });
    }
    void TearDown() override
    {
        m_held->Armed = false;
        m_held->Released = true;
        CloseSearchWindow();
        fechar();
        LookupPlacesDrive::TearDown();
    }

    // The widget and its parents are shown and enabled: what it shows is seen, a click reaches it.
    static bool alcancavel(const QWidget *AWidget)
    {
        return AWidget && AWidget->isVisible() && AWidget->isEnabled();
    }

    // Whether each view's close took a click before the choice.
    static QHash<const QWidget *, bool> fechos()
    {
        QHash<const QWidget *, bool> fechos;
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *view = dynamic_cast<TFormBaseView *>(widget))
                fechos.insert(view, view->SpeedButtonClose->isEnabled());
        return fechos;
    }

    static TSeen olhar(TEdit *AEdit, const QHash<const QWidget *, bool> &AFechos)
    {
        TSeen seen;
        seen.Reached = true;
        seen.SignWhereSeen = true;
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *view = dynamic_cast<TFormBaseView *>(widget);
            if (!view || !view->IsBusy())
                continue;
            const bool sinal = alcancavel(view->AniIndicatorLoading->parentWidget());
            // A close that took no click before (a sub window shown on its own) takes none now.
            const bool fecho = view->SpeedButtonClose->isEnabled() || !AFechos.value(view, true);
            seen.Busy << view->ClassName() + (sinal ? QString() : QStringLiteral(" no sign"))
                    + (fecho ? QString() : QStringLiteral(" no close"));
            if (!sinal || !fecho)
                seen.SignWhereSeen = false;
        }
        seen.SignWhereSeen = seen.SignWhereSeen && !seen.Busy.isEmpty();
        const TFormBasePesquisa *busca = OpenSearchWindow();
        seen.SearchGone = !busca || !alcancavel(busca->EditPesquisar);
        seen.FocusInTheEdit = QApplication::focusWidget() == AEdit;
        return seen;
    }

    // The search window of the edit shown by its button, a row listed by the first text that
    // lists one; null when none shows or lists a row.
    static TFrameBaseAdapterPesquisa *linhaDaBusca(TEdit *AEdit)
    {
        AEdit->setFocus();
        SearchButtonOf(AEdit)->click();
        waitIdle();
        for (const QString &texto : { QString(), QStringLiteral("MARIA"), QStringLiteral("A") }) {
            TFormBasePesquisa *janela = OpenSearchWindow();
            if (!janela || !janela->Shown())
                return nullptr;
            janela->EditPesquisar->setText(texto);
            janela->SearchEditButtonPesquisar->click();
            waitIdle();
            for (TFrameBaseAdapterPesquisa *row :
                 janela->VertScrollBoxDados->findChildren<TFrameBaseAdapterPesquisa *>())
                if (!row->isHidden() && !row->TagString.isEmpty())
                    return row;
        }
        return nullptr;
    }

    // AStep run with the read of the record AId names held: once the read has reached the back
    // end, AHeld runs every 10 ms until it says the read may go.
    void reter(const QString &AId,
               const std::function<void()> &AStep,
               const std::function<bool()> &AHeld)
    {
        m_held->Id = AId.toStdString();
        m_held->Arrived = false;
        m_held->Released = false;
        m_held->Armed = true;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (m_held->Arrived && !m_held->Released && AHeld())
                m_held->Released = true;
        });
        watch.start(10);
        AStep();
        watch.stop();
        m_held->Armed = false;
        m_held->Released = true;
        waitIdle();
        FlushDeletes();
        waitIdle();
    }

    // The row chosen as the clerk chooses it, the read of its record held until ADuring (run
    // with what was seen once it reached the back end) says it may go.
    TSeen escolher(TEdit *AEdit,
                   TFrameBaseAdapterPesquisa *ARow,
                   const std::function<bool(const TSeen &)> &ADuring = {})
    {
        TSeen seen;
        const QHash<const QWidget *, bool> antes = fechos();
        reter(
            ARow->TagString,
            [ARow] { ARow->SpeedButtonSelect->click(); },
            [&] {
                if (!seen.Reached)
                    seen = olhar(AEdit, antes);
                return !ADuring || ADuring(seen);
            });
        return seen;
    }

    // What came of text typed while a lookup's read waited.
    struct TTyped
    {
        bool Reached = false; // the read was held, the text typed meanwhile
        QString Text; // the edit's text once the wait ended
        int Reads = 0; // the reads of the record since Enter
    };

    // The lookup's record typed (ATyped) and Enter as the clerk types them, the read of the
    // record (by a path ending in ATyped) held; "ZQ" typed as the clerk during the wait.
    TTyped digitarDuranteALeitura(TEdit *AEdit, const QString &ATyped)
    {
        TTyped typed;
        const QPointer<TEdit> edit(AEdit);
        edit->setFocus();
        edit->clear();
        typeText(edit, ATyped);
        waitIdle();
        demo.backend().clearRequests();
        int voltas = 0;
        reter(
            ATyped,
            [&] {
                typeAsTheClerk(edit->window(), Qt::Key_Return, QStringLiteral("\r"));
                // The Enter taken: a read held waits in it until the watch lets it go.
                QCoreApplication::processEvents();
            },
            [&] {
                if (!std::exchange(typed.Reached, true))
                    for (const auto &[key, text] :
                         { std::pair { Qt::Key_Z, "Z" }, { Qt::Key_Q, "Q" } })
                        typeAsTheClerk(edit->window(), key, QLatin1String(text));
                // The keys are in (the wait's gate stands from its start, its sign shown or not).
                return ++voltas > 3;
            });
        typed.Text = edit ? edit->text() : QString();
        if (typed.Reached)
            typed.Reads = int(demo.backend().requests("GET", m_held->Path).size());
        return typed;
    }

    std::shared_ptr<THeldRead> m_held = std::make_shared<THeldRead>();
};

// "Agendamento de Cobranças": a contract chosen in the search window, its read slow. The sign is
// seen over the form until the read is in, and the clerk is in the contract's edit meanwhile and
// after; a close pressed during the read closes the window, and nothing is read after it.
TEST_F(WindowsTakeASearchChoiceTest, TheCollectionScheduleTakesTheContractChosenInTheSearch)
{
    for (const bool fecha : { false, true }) {
        SCOPED_TRACE(fecha ? "closed during the read" : "the read waited for");
        const QString nome = QStringLiteral("TFormCadastroAgendaCobranca");
        ASSERT_NE(abrir(nome, -1), nullptr);
        QPointer<TFormCadastroAgendaCobranca> form
            = dynamic_cast<TFormCadastroAgendaCobranca *>(m_docked.data());
        ASSERT_NE(form, nullptr);
        QPointer<TEdit> contrato = form->EditContrato;
        TFrameBaseAdapterPesquisa *row = linhaDaBusca(contrato);
        ASSERT_NE(row, nullptr);
        const std::int64_t id = row->TagString.toLongLong();
        bool indicador = false;
        bool pressionado = false;
        bool fechada = false;
        std::size_t pedidos = 0;
        QElapsedTimer desde;
        dialogs.clearMessages();
        const TSeen seen = escolher(contrato, row, [&](const TSeen &) {
            if (!desde.isValid())
                desde.start();
            if (!form)
                return true;
            if (!form->IsBusyIndicatorShown() && desde.elapsed() < 2000)
                return false;
            // Painted: shown, over a shown and enabled form.
            if (!pressionado)
                indicador = alcancavel(form->AniIndicatorLoading);
            if (!fecha)
                return true;
            if (!pressionado) {
                pressionado = true;
                clickAsTheClerk(form->SpeedButtonClose);
                return false;
            }
            fechada = !form || !TApplicationZunta::GetInstance().FormOpened(nome);
            if (!fechada && desde.elapsed() < 4000)
                return false;
            pedidos = demo.backend().requests().size();
            return true;
        });
        EXPECT_TRUE(seen.Reached) << "the chosen contract was not read";
        EXPECT_TRUE(seen.SearchGone) << "the search window stood over the read";
        EXPECT_TRUE(seen.FocusInTheEdit) << "the focus was not in the contract during the read";
        EXPECT_TRUE(seen.SignWhereSeen) << seen.Busy.join(u',').toStdString();
        EXPECT_TRUE(indicador) << "no busy sign was seen over the form";
        if (fecha) {
            EXPECT_TRUE(pressionado);
            EXPECT_TRUE(fechada) << "the close did not close the window during the read";
            EXPECT_TRUE(waitFor([&] {
                FlushDeletes();
                return !form;
            })) << "the window closed during the read was not freed";
            const std::vector<RecordedRequest> requests = demo.backend().requests();
            for (std::size_t at = pedidos; at < requests.size(); ++at)
                ADD_FAILURE() << "sent after the close: " << requests[at].method << " "
                              << requests[at].path;
            EXPECT_EQ(dialogs.messageTexts(), QStringList { kSaveQuestion });
            continue;
        }
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(TItemControl::Of(contrato)->Id, id);
        EXPECT_EQ(QApplication::focusWidget(), contrato.data());
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(u'|').toStdString();
        fechar();
    }
}

// The contract's search window closed without a choice leaves the clerk in the contract too.
TEST_F(WindowsTakeASearchChoiceTest, TheCollectionScheduleSearchClosedLeavesTheClerkInTheContract)
{
    ASSERT_NE(abrir(QStringLiteral("TFormCadastroAgendaCobranca"), -1), nullptr);
    auto *form = dynamic_cast<TFormCadastroAgendaCobranca *>(m_docked.data());
    ASSERT_NE(form, nullptr);
    ASSERT_NE(linhaDaBusca(form->EditContrato), nullptr);
    clickAsTheClerk(OpenSearchWindow()->SpeedButtonClose);
    ASSERT_TRUE(waitFor([] {
        FlushDeletes();
        return TApplicationZunta::GetInstance().OpenedPesquisa.isNull();
    }));
    EXPECT_EQ(QApplication::focusWidget(), form->EditContrato);
    EXPECT_EQ(TItemControl::Of(form->EditContrato)->Id, 0);
}

// Every registered window and dialog, its first lookup whose search window shows: a row chosen
// there, the read of its record held. The search window has stepped aside, each window busy shows
// its sign and offers its close, and the clerk is in the lookup's edit during the read and after.
// Then the record typed there and Enter, its read held, and text typed during the wait: once the
// wait has ended the text is in the edit, and the record was read once.
TEST_F(WindowsTakeASearchChoiceTest,
       AChoiceInASearchWindowWaitsWhereTheClerkLooksAndLeavesHimInTheEdit)
{
    QStringList faltas;
    QStringList faltasDigitadas;
    QStringList lidas;
    QStringList digitadas;
    int escolhas = 0;
    for (const QString &nome : RegisteredWindowNames()) {
        // The window opened to find the lookups serves the first.
        for (const TLugar &lugar : lugares(nome, true)) {
            QWidget *raiz = abrir(nome, lugar.Grupo);
            QPointer<TEdit> edit = raiz ? achar(raiz, lugar) : nullptr;
            TFrameBaseAdapterPesquisa *row = edit ? linhaDaBusca(edit) : nullptr;
            if (!row) {
                deixar();
                continue;
            }
            const QString onde = nome + QStringLiteral(" / ") + lugar.Nome;
            ++escolhas;
            const TSeen seen = escolher(edit, row);
            if (seen.Reached) {
                lidas << onde;
                if (!seen.SearchGone)
                    faltas << onde + QStringLiteral(": the search window stood over the read");
                if (!seen.SignWhereSeen)
                    faltas << onde + QStringLiteral(": no sign where the clerk looks (busy: ")
                            + seen.Busy.join(u',') + u')';
                if (!seen.FocusInTheEdit)
                    faltas << onde
                            + QStringLiteral(": the focus was not in the edit during the read");
            }
            const QWidget *foco = QApplication::focusWidget();
            if (edit && foco != edit)
                faltas << onde + QStringLiteral(": after the choice the focus is in ")
                        + (foco ? foco->objectName() : QStringLiteral("nothing"));
            // The record typed and Enter, and text typed while its read waits.
            const std::optional<QString> digitado = edit ? TypedNameOfRecord(edit) : std::nullopt;
            if (digitado && edit && edit->hasFocus()) {
                const TTyped typed = digitarDuranteALeitura(edit, *digitado);
                if (typed.Reached) {
                    digitadas << onde;
                    if (!typed.Text.endsWith(QStringLiteral("ZQ")) || typed.Reads != 1)
                        faltasDigitadas << onde + QStringLiteral(": the edit holds \"") + typed.Text
                                + QStringLiteral("\", the record read ")
                                + QString::number(typed.Reads) + QStringLiteral(" time(s)");
                }
            }
            deixar();
            break;
        }
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    EXPECT_TRUE(faltasDigitadas.isEmpty()) << faltasDigitadas.join(u'\n').toStdString();
    EXPECT_GT(digitadas.size(), 10) << digitadas.join(u'\n').toStdString();
    EXPECT_TRUE(lidas.contains(QStringLiteral("TFormCadastroAgendaCobranca / EditContrato")))
        << lidas.join(u'\n').toStdString();
    EXPECT_GT(lidas.size(), 10) << lidas.join(u'\n').toStdString();
    RecordProperty("choices", escolhas);
    RecordProperty("reads", int(lidas.size()));
    RecordProperty("typed", int(digitadas.size()));
}

} // namespace
} // namespace windows_take_a_search_choice
