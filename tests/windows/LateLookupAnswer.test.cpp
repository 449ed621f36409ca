#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Pesquisa.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/LookupPlaces.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace windows_late_lookup_answer {
namespace {

// The search of a text typed into a lookup and Enter, held by the back end: armed, the next list
// read with a search text is answered as the stand-in answers it without the text, cut to its
// last Rows rows (one: the unseen search takes it, another than the first a clerk would pick;
// several: it shows its window), and held until let go.
struct THeldSearch
{
    std::atomic<bool> Armed { false };
    std::atomic<bool> Arrived { false };
    std::atomic<bool> Released { false };
    std::atomic<int> Rows { 1 };
};

// What the clerk does while the search is held.
enum class TPasso { OutroValor, RetornarENovo, OutroRegistro, Retornar };

const char *nomeDoPasso(TPasso APasso)
{
    switch (APasso) {
    case TPasso::OutroValor:
        return "another value chosen";
    case TPasso::RetornarENovo:
        return "\"Retornar\" and \"Novo\"";
    case TPasso::OutroRegistro:
        return "another record opened";
    case TPasso::Retornar:
        return "back to the list";
    }
    return "";
}

// Every lookup of every registered window and dialog: a text typed and Enter, the search's reply
// held, the clerk's next step taken (another value chosen in the search window; in a
// registration window also "Retornar" and "Novo", another stored record opened, or "Retornar"
// alone), the reply let go: the edit holds what the clerk left, and no search window shows for the
// choice left behind. The reply to a step of the record brings several matches, which would show
// the search window; another value chosen, one, which the unseen search would take.
class LateLookupAnswerTest : public LookupPlacesDrive
{
protected:
    LateLookupAnswerTest()
        : LookupPlacesDrive(
            { .Size = kOfficeScreen, .ShowFailures = true, .CloseModals = true, .Answer = kNo })
    { }

    void SetUp() override
    {
        LookupPlacesDrive::SetUp();
        demo.backend().setFallback([held = m_held, demo = &demo](const RecordedRequest &ARequest) {
            const std::optional<std::string> search = ARequest.param("search");
            if (ARequest.method != "GET" || !search || search->empty()
                || !held->Armed.exchange(false))
                return demo->answer(ARequest);
            RecordedRequest semTexto = ARequest;
            std::erase_if(semTexto.query,
                          [](const auto &AParam) { return AParam.first == "search"; });
            std::optional<FakeReply> reply = demo->answer(semTexto);
            if (reply) {
                QJsonObject body
                    = QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object();
                const QJsonArray rows = body.value(QStringLiteral("listHelper")).toArray();
                if (!rows.isEmpty()) {
                    QJsonArray last;
                    for (qsizetype row = std::max<qsizetype>(0, rows.size() - held->Rows.load());
                         row < rows.size();
                         ++row)
                        last.append(rows.at(row));
                    body.insert(QStringLiteral("listHelper"), last);
                    body.insert(QStringLiteral("total"), last.size());
                    body.insert(QStringLiteral("pages"), 1);
                    reply->body = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
                }
                reply->waitWhile = [held] { return !held->Released.load(); };
            }
            held->Arrived = true;
            return reply;
        });
    }
    void TearDown() override
    {
        m_held->Armed = false;
        m_held->Released = true;
        fechar();
        CloseSearchWindow();
        LookupPlacesDrive::TearDown();
    }

    // The window's work ended but for the held search.
    static void assentar()
    {
        for (int volta = 0; volta < 3; ++volta) {
            ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() <= 1; }));
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
    }

    // The edit emptied and a row picked in its search window, as the clerk picks one.
    static bool escolherOutro(TEdit *AEdit)
    {
        AEdit->clear();
        SearchButtonOf(AEdit)->click();
        assentar();
        // What the window lists as it opens for the emptied edit is what a search for no text
        // lists: its first row is picked as it stands.
        if (TFormBasePesquisa *janela = OpenSearchWindow();
            janela && janela->Shown() && janela->EditPesquisar->text().isEmpty())
            if (TFrameBaseAdapterPesquisa *row = FirstListedRow(janela)) {
                row->SpeedButtonSelect->click();
                assentar();
                return true;
            }
        for (const QString &texto :
             { QString(), QStringLiteral("FINAL"), QStringLiteral("MARIA") }) {
            TFormBasePesquisa *janela = OpenSearchWindow();
            if (!janela || !janela->Shown())
                return false;
            janela->EditPesquisar->setText(texto);
            janela->SearchEditButtonPesquisar->click();
            assentar();
            for (TFrameBaseAdapterPesquisa *row :
                 janela->VertScrollBoxDados->findChildren<TFrameBaseAdapterPesquisa *>())
                if (!row->isHidden()) {
                    row->SpeedButtonSelect->click();
                    assentar();
                    return true;
                }
        }
        return false;
    }

    // The registration window the edit lies in, on its record tab.
    static TFormBaseMetodoCadastro *cadastroDe(TEdit *AEdit)
    {
        auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(TFormBase::OwnerOf(AEdit));
        return cadastro && !cadastro->IsListTabActive()
                && IsClickable(cadastro->SpeedButtonRetornar)
            ? cadastro
            : nullptr;
    }

    static bool retornarENovo(TFormBaseMetodoCadastro &ACadastro)
    {
        ACadastro.SpeedButtonRetornar->click();
        assentar();
        if (!ACadastro.IsListTabActive() || !IsClickable(ACadastro.SpeedButtonNovo))
            return false;
        ACadastro.SpeedButtonNovo->click();
        assentar();
        return !ACadastro.IsListTabActive();
    }

    static bool outroRegistro(TFormBaseMetodoCadastro &ACadastro)
    {
        ACadastro.SpeedButtonRetornar->click();
        assentar();
        if (!ACadastro.IsListTabActive())
            return false;
        for (const QString &texto : { QString(), QStringLiteral("MARIA") }) {
            if (TFrameBaseAdapterCadastro *row = FirstEditableRow(ACadastro.VertScrollBoxDados)) {
                row->SpeedButtonEdit->click();
                assentar();
                return !ACadastro.IsListTabActive();
            }
            ACadastro.EditPesquisar->setText(texto);
            ACadastro.SearchEditButtonPesquisar->click();
            assentar();
        }
        return false;
    }

    static bool retornar(TFormBaseMetodoCadastro &ACadastro)
    {
        ACadastro.SpeedButtonRetornar->click();
        assentar();
        return ACadastro.IsListTabActive();
    }

    // "MARIA" typed into the emptied edit and Enter, the search it sends held with a reply of
    // ARows matches; false when the search did not go to the back end.
    bool reter(TEdit &AEdit, int ARows)
    {
        AEdit.setFocus();
        AEdit.clear();
        m_held->Rows = ARows;
        m_held->Arrived = false;
        m_held->Released = false;
        m_held->Armed = true;
        typeText(&AEdit, QStringLiteral("MARIA"));
        pressKey(&AEdit, Qt::Key_Return);
        EXPECT_TRUE(
            waitFor([this] { return m_held->Arrived || TUtils::RunningThreadCount() == 0; }));
        m_held->Armed = false;
        return m_held->Arrived;
    }

    // The lookup's search held, its reply of ARows matches (none given: one for another value
    // chosen, else several), while the clerk takes the step; false when the search did not go to
    // the back end or the step cannot be taken in this window.
    bool atrasada(const QString &ANome, const TLugar &ALugar, TPasso APasso, int ARows = 0)
    {
        QWidget *raiz = abrir(ANome, ALugar.Grupo);
        QPointer<TEdit> edit = raiz ? achar(raiz, ALugar) : nullptr;
        TItemControl *item = edit ? TItemControl::Of(edit) : nullptr;
        TFormBaseMetodoCadastro *cadastro = edit ? cadastroDe(edit) : nullptr;
        m_emCadastro = cadastro != nullptr;
        if (!item || (APasso != TPasso::OutroValor && !cadastro)) {
            deixar();
            return false;
        }
        const int rows = ARows > 0 ? ARows : APasso == TPasso::OutroValor ? 1 : 2;
        const QString passo = ANome + QStringLiteral(" / ") + ALugar.Nome + QStringLiteral(" / ")
            + QLatin1String(nomeDoPasso(APasso)) + QStringLiteral(" / %1 match(es)").arg(rows);
        bool feito = reter(*edit, rows);
        if (feito) {
            switch (APasso) {
            case TPasso::OutroValor:
                feito = escolherOutro(edit);
                break;
            case TPasso::RetornarENovo:
                feito = retornarENovo(*cadastro);
                break;
            case TPasso::OutroRegistro:
                feito = outroRegistro(*cadastro);
                break;
            case TPasso::Retornar:
                feito = retornar(*cadastro);
                break;
            }
        }
        const QString texto = edit ? edit->text() : QString();
        const std::int64_t id = edit && TItemControl::Of(edit) ? TItemControl::Of(edit)->Id : 0;
        m_held->Released = true;
        waitIdle();
        FlushDeletes();
        waitIdle();
        if (feito) {
            ++m_passos;
            if (edit && TItemControl::Of(edit)
                && (edit->text() != texto || TItemControl::Of(edit)->Id != id))
                m_faltas << passo + QStringLiteral(": the edit left with \"") + texto
                        + QStringLiteral("\" (") + QString::number(id)
                        + QStringLiteral(") holds \"") + edit->text() + QStringLiteral("\" (")
                        + QString::number(TItemControl::Of(edit)->Id) + u')';
            if (TFormBasePesquisa *janela = OpenSearchWindow(); janela && janela->Shown())
                m_faltas << passo + QStringLiteral(": the late search shows its window");
        }
        deixar();
        return feito;
    }

    // What the clerk does once the search is held: leaves the edit with Tab (and comes back
    // into it), types on in it and leaves it, or shows another group of the window and comes
    // back to the edit's own.
    enum class TSaida { Tab, TabEVolta, DigitaMaisETab, OutroGrupoEVolta, TabESalvar };

    // The lookup's caption while its search is held and once it has answered.
    struct TLegendas
    {
        bool Deixada = false; // the search reached the back end and the edit was left
        QString Titulo; // the edit's title
        QString Retida;
        QString Respondida;
        std::int64_t Id = 0; // the record the edit holds once answered
        QString Texto; // and its text (a pick that lists the record empties the edit)
    };

    // "MARIA" typed into the lookup and Enter, its search held with a reply of ARows matches
    // (0: none), the clerk's step taken while it is held, the reply let go.
    TLegendas deixada(const QString &ANome, const TLugar &ALugar, int ARows, TSaida ASaida)
    {
        TLegendas legendas;
        QWidget *raiz = abrir(ANome, ALugar.Grupo);
        QPointer<TEdit> edit = raiz ? achar(raiz, ALugar) : nullptr;
        TItemControl *item = edit ? TItemControl::Of(edit) : nullptr;
        QPointer<TLabel> legenda = item ? item->CaptionControl : nullptr;
        if (!legenda) {
            deixar();
            return legendas;
        }
        legendas.Titulo = item->TitleControl;
        const bool retida = reter(*edit, ARows);
        if (retida && edit->hasFocus()) {
            if (ASaida == TSaida::DigitaMaisETab)
                typeText(edit, QStringLiteral("NA"));
            if (ASaida == TSaida::OutroGrupoEVolta) {
                // As the clerk clicks them, the held search still on its way.
                auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data());
                const std::size_t proximo = std::size_t(ALugar.Grupo + 1);
                if (cadastro && ALugar.Grupo >= 0 && proximo < cadastro->ListMenuGrupo().size()) {
                    cadastro->ListMenuGrupo()[proximo]->Click();
                    assentar();
                    cadastro->ListMenuGrupo()[proximo - 1]->Click();
                }
            } else {
                pressKey(edit, Qt::Key_Tab);
            }
            assentar();
            legendas.Deixada = edit && !edit->hasFocus();
            if (ASaida == TSaida::TabEVolta && edit)
                edit->setFocus();
            if (ASaida == TSaida::TabESalvar && edit) {
                if (TFormBaseMetodoCadastro *cadastro = cadastroDe(edit))
                    cadastro->SpeedButtonSalvar->click();
                else
                    legendas.Deixada = false;
            }
            assentar();
        }
        legendas.Retida = legenda ? legenda->text() : QString();
        m_held->Released = true;
        waitIdle();
        FlushDeletes();
        waitIdle();
        legendas.Respondida = legenda ? legenda->text() : QString();
        legendas.Id = edit && TItemControl::Of(edit) ? TItemControl::Of(edit)->Id : 0;
        legendas.Texto = edit ? edit->text() : QString();
        deixar();
        return legendas;
    }

    std::shared_ptr<THeldSearch> m_held = std::make_shared<THeldSearch>();
    // The last edit driven lies in a registration window's record tab.
    bool m_emCadastro = false;
    QStringList m_faltas;
    int m_passos = 0;
};

TEST_F(LateLookupAnswerTest, ALateSearchAnswerIsTakenOnlyByTheEditAndRecordThatStillAwaitIt)
{
    QStringList alcancados;
    for (const QString &nome : RegisteredWindowNames()) {
        // A record's lookups are let go together when the record goes: in each registration
        // window the first lookup driven sees a new record, the next one another stored record,
        // the next one the list.
        const TPasso passosDoRegistro[]
            = { TPasso::RetornarENovo, TPasso::OutroRegistro, TPasso::Retornar };
        std::size_t feitosDoRegistro = 0;
        // The window opened to find the lookups serves the first.
        for (const TLugar &lugar : lugares(nome, true)) {
            const QString onde = nome + QStringLiteral(" / ") + lugar.Nome;
            if (atrasada(nome, lugar, TPasso::OutroValor))
                alcancados << onde + QStringLiteral(" / ") + nomeDoPasso(TPasso::OutroValor);
            if (!m_emCadastro || feitosDoRegistro == std::size(passosDoRegistro))
                continue;
            const TPasso passo = passosDoRegistro[feitosDoRegistro];
            if (atrasada(nome, lugar, passo)) {
                alcancados << onde + QStringLiteral(" / ") + nomeDoPasso(passo);
                ++feitosDoRegistro;
            }
        }
    }
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    // The named paths are among those reached: the account's company by each step, the receipt
    // screen's contract.
    for (const char *passo :
         { "TFormCadastroConta / EditPessoa / another value chosen",
           "TFormViewRecebimentoContrato / EditContrato / another value chosen" })
        EXPECT_TRUE(alcancados.contains(QString::fromUtf8(passo))) << passo;
    EXPECT_GT(alcancados.filter(QStringLiteral("\"Novo\"")).size(), 0);
    EXPECT_GT(alcancados.filter(QStringLiteral("another record")).size(), 0);
    EXPECT_GT(alcancados.filter(QStringLiteral("back to the list")).size(), 0);
    RecordProperty("steps", m_passos);
}

// "Contas": the company's name typed and Enter, its search slow and finding one or several
// matches, then each step of the clerk.
TEST_F(LateLookupAnswerTest, TheAccountsCompanyStaysAsTheClerkLeftIt)
{
    const TLugar empresa { -1, QStringLiteral("EditPessoa"), 0 };
    for (const int rows : { 1, 2 })
        for (const TPasso passo :
             { TPasso::OutroValor, TPasso::RetornarENovo, TPasso::OutroRegistro, TPasso::Retornar })
            EXPECT_TRUE(atrasada(QStringLiteral("TFormCadastroConta"), empresa, passo, rows))
                << nomeDoPasso(passo) << ", " << rows << " match(es)";
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
}

const QString naoLocalizada = QStringLiteral(" - INFORMAÇÃO NÃO LOCALIZADA");

// Every registered window and dialog, its first lookup with a caption: a name typed and Enter,
// the edit left with Tab while the search is on its way. Its caption calls nothing "not found"
// meanwhile, and names the record the answer brings.
TEST_F(LateLookupAnswerTest, AnEditLeftWhileItsSearchIsOnItsWayIsCaptionedByTheAnswer)
{
    QStringList alcancados;
    for (const QString &nome : RegisteredWindowNames()) {
        // The window opened to find the lookups serves the first.
        for (const TLugar &lugar : lugares(nome, true)) {
            const TLegendas legendas = deixada(nome, lugar, 1, TSaida::Tab);
            if (!legendas.Deixada)
                continue;
            const QString onde = nome + QStringLiteral(" / ") + lugar.Nome;
            alcancados << onde;
            if (legendas.Retida.contains(naoLocalizada))
                m_faltas << onde + QStringLiteral(": held, the caption says \"") + legendas.Retida
                        + u'"';
            // The record's caption for a record found; for a text that found none, "not found";
            // for an edit the pick emptied, its title.
            const bool semRegistro = legendas.Id == 0 && !legendas.Texto.isEmpty();
            const bool verdadeira = legendas.Id != 0
                ? legendas.Respondida.startsWith(legendas.Titulo + QStringLiteral(" - "))
                    && !legendas.Respondida.contains(naoLocalizada)
                : legendas.Respondida.contains(naoLocalizada) == semRegistro;
            if (!verdadeira)
                m_faltas << onde + QStringLiteral(": answered, the caption says \"")
                        + legendas.Respondida + QStringLiteral("\" (")
                        + QString::number(legendas.Id) + QStringLiteral(", \"") + legendas.Texto
                        + QStringLiteral("\")");
            break;
        }
    }
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    EXPECT_TRUE(
        alcancados.contains(QStringLiteral("TFormViewBaixaSimplificada / EditParcelaTitulo")))
        << alcancados.join(u'\n').toStdString();
    RecordProperty("windows", int(alcancados.size()));
}

// "Baixa Simplificada", the instalment's lookup: the clerk's steps while its search is held, and
// a search that finds nothing. Left, it is judged by the answer: "not found" only when nothing
// was found and the clerk is no longer in the edit; typed on and left, it is judged at once as a
// text typed without Enter is; another group shown and back is no choice of the clerk.
TEST_F(LateLookupAnswerTest, TheInstalmentsCaptionWaitsForItsAnswerOnlyAsLongAsTheTextIsOurs)
{
    const QString nome = QStringLiteral("TFormViewBaixaSimplificada");
    std::optional<TLugar> parcela;
    for (const TLugar &lugar : lugares(nome))
        if (lugar.Nome == QStringLiteral("EditParcelaTitulo"))
            parcela = lugar;
    ASSERT_TRUE(parcela);
    struct TCaso
    {
        const char *Passo;
        int Rows;
        TSaida Saida;
        bool NaoLocalizadaRetida;
        bool NaoLocalizadaRespondida;
        bool Escolhido;
    };
    const TCaso casos[] = {
        { "left, nothing found", 0, TSaida::Tab, false, true, false },
        { "left and entered again, nothing found", 0, TSaida::TabEVolta, false, false, false },
        { "left, several found", 2, TSaida::Tab, false, false, false },
        { "typed on and left", 1, TSaida::DigitaMaisETab, true, true, false },
    };
    for (const TCaso &caso : casos) {
        const TLegendas legendas = deixada(nome, *parcela, caso.Rows, caso.Saida);
        ASSERT_TRUE(legendas.Deixada) << caso.Passo;
        EXPECT_EQ(legendas.Retida.contains(naoLocalizada), caso.NaoLocalizadaRetida)
            << caso.Passo << ": " << legendas.Retida.toStdString();
        EXPECT_EQ(legendas.Respondida.contains(naoLocalizada), caso.NaoLocalizadaRespondida)
            << caso.Passo << ": " << legendas.Respondida.toStdString();
        EXPECT_EQ(legendas.Id != 0, caso.Escolhido) << caso.Passo;
    }
}

// A registration window's lookup left while its search is held, then a save refused (the new
// account's other fields are empty) or another group of the window shown and its own again: the
// save confirms the text with a lookup of its own, which says what it found; the groups are no
// choice of the clerk's, and the held answer names its record.
TEST_F(LateLookupAnswerTest, ARefusedSaveOrAGroupShownMeanwhileLeavesTheCaptionToTheAnswer)
{
    const TLugar empresa { -1, QStringLiteral("EditPessoa"), 0 };
    const TLegendas salvo
        = deixada(QStringLiteral("TFormCadastroConta"), empresa, 1, TSaida::TabESalvar);
    ASSERT_TRUE(salvo.Deixada);
    EXPECT_FALSE(salvo.Retida.contains(naoLocalizada)) << salvo.Retida.toStdString();
    EXPECT_EQ(salvo.Respondida.contains(naoLocalizada), salvo.Id == 0)
        << salvo.Respondida.toStdString() << " (" << salvo.Id << ")";

    std::optional<TLegendas> grupos;
    for (const QString &nome :
         { QStringLiteral("TFormCadastroPessoa"), QStringLiteral("TFormCadastroContrato") })
        for (const TLugar &lugar : lugares(nome))
            if (!grupos && lugar.Grupo >= 0)
                if (TLegendas legendas = deixada(nome, lugar, 1, TSaida::OutroGrupoEVolta);
                    legendas.Deixada)
                    grupos = legendas;
    ASSERT_TRUE(grupos);
    EXPECT_FALSE(grupos->Retida.contains(naoLocalizada)) << grupos->Retida.toStdString();
    EXPECT_TRUE(grupos->Id != 0
                && grupos->Respondida.startsWith(grupos->Titulo + QStringLiteral(" - ")))
        << grupos->Respondida.toStdString();
}

} // namespace
} // namespace windows_late_lookup_answer
