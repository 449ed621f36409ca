#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Pesquisa.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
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
            fechar();
            return false;
        }
        const int rows = ARows > 0 ? ARows : APasso == TPasso::OutroValor ? 1 : 2;
        const QString passo = ANome + QStringLiteral(" / ") + ALugar.Nome + QStringLiteral(" / ")
            + QLatin1String(nomeDoPasso(APasso)) + QStringLiteral(" / %1 match(es)").arg(rows);
        edit->setFocus();
        edit->clear();
        m_held->Rows = rows;
        m_held->Arrived = false;
        m_held->Released = false;
        m_held->Armed = true;
        typeText(edit, QStringLiteral("MARIA"));
        pressKey(edit, Qt::Key_Return);
        EXPECT_TRUE(
            waitFor([this] { return m_held->Arrived || TUtils::RunningThreadCount() == 0; }));
        m_held->Armed = false;
        bool feito = m_held->Arrived;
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
        CloseSearchWindow();
        fechar();
        return feito;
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
        for (const TLugar &lugar : lugares(nome)) {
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

} // namespace
} // namespace windows_late_lookup_answer
