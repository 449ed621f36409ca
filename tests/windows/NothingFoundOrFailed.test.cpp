#include "App.Adapter.Frame.CobrancaEletronica.h"
#include "App.Adapter.Frame.DependenteContratoContato.h"
#include "App.View.Sub.CobrancaEletronica.h"
#include "App.View.Sub.DependenteContratoContato.h"
#include "Common.Lib.Utils.h"

#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/LookupPlaces.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace windows_nothing_found_or_failed {
namespace {

const char *const kSemCobrancas
    = "WARNING:Não existe(m) cobrança(s) eletrônica(s) aberta(s) para o contrato.";
const char *const kNaoLocalizadas = "WARNING:Informações não localizadas.";

// A list whose window tells "nothing found" in its own words: how it is opened and loaded, the
// read it makes, and the words.
struct ListWithItsOwnNothingFound
{
    const char *name;
    std::function<std::unique_ptr<TFormBase>()> open;
    const char *path;
    const char *nothingFound;
    std::function<int(TFormBase &)> rows;
};

void PrintTo(const ListWithItsOwnNothingFound &AList, std::ostream *AOut)
{
    *AOut << AList.name;
}

template<class TView, class TRow>
int rowsOf(TFormBase &AView, TVertScrollBox *TView::*ABox)
{
    return int((static_cast<TView &>(AView).*ABox)->template findChildren<TRow *>().size());
}

std::unique_ptr<TFormBase>
cobrancas(std::int64_t AContrato, std::int64_t AOrdemServico, std::int64_t AParcela)
{
    auto view = std::unique_ptr<TFormSubViewCobrancaEletronica>(
        TFormBase::Create<TFormSubViewCobrancaEletronica>());
    view->SetIdContrato(AContrato).SetIdOrdemServico(AOrdemServico);
    if (AParcela != 0)
        view->SetIdParcelaTitulo(AParcela);
    else
        view->Execute();
    return view;
}

int linhasDeCobranca(TFormBase &AView)
{
    return rowsOf<TFormSubViewCobrancaEletronica, TCobrancaEletronicaFrameAdapter>(
        AView, &TFormSubViewCobrancaEletronica::VertScrollBoxDados);
}

const ListWithItsOwnNothingFound kLists[] = {
    { "ChargesOfAContract",
      [] { return cobrancas(750, 0, 0); },
      "/cobranca-eletronica/contrato/750",
      kSemCobrancas,
      linhasDeCobranca },
    { "ChargesOfAServiceOrder",
      [] { return cobrancas(0, 8700, 0); },
      "/cobranca-eletronica/ordem-servico/8700",
      kSemCobrancas,
      linhasDeCobranca },
    { "ChargesOfATitleInstalment",
      [] { return cobrancas(0, 0, 1202); },
      "/cobranca-eletronica/parcela-titulo/1202",
      kSemCobrancas,
      linhasDeCobranca },
    { "ContactsOfAContractMember",
      [] {
          auto view = std::unique_ptr<TFormSubViewDependenteContratoContato>(
              TFormBase::Create<TFormSubViewDependenteContratoContato>());
          view->SetIdPessoa(9);
          return std::unique_ptr<TFormBase>(std::move(view));
      },
      "/contato/pessoa/9",
      kNaoLocalizadas,
      [](TFormBase &AView) {
          return rowsOf<TFormSubViewDependenteContratoContato,
                        TDependenteContratoContatoFrameAdapter>(
              AView, &TFormSubViewDependenteContratoContato::VertScrollBoxContatos);
      } },
};

// How the back end answers the list's read, and what the clerk is told (nullptr: the list's own
// "nothing found").
struct ListReply
{
    const char *name;
    FakeReply reply;
    const char *told;
};

const ListReply kReplies[] = {
    { "ServerError",
      FakeReply::text("ERROR:Falha ao consultar o banco.", 500),
      "ERROR:Falha ao consultar o banco." },
    { "Forbidden",
      FakeReply::json(R"({"message":"WARNING:Acesso negado."})", 403),
      "WARNING:Acesso negado." },
    { "GatewayPage",
      FakeReply::html("<html><body>502 Bad Gateway</body></html>", 502),
      "ERROR:Resposta inválida do servidor (status 502)." },
    { "EmptyPage", FakeReply::json(R"({"listHelper":[],"total":0,"pages":0})"), nullptr },
};

void PrintTo(const ListReply &AReply, std::ostream *AOut)
{
    *AOut << AReply.name;
}

// The administrator logged in to a fake back end, and the window under test.
class ReadFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The administrator: no window asks for its permissions.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1,"nome":"ANA","login":"ana"})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
    }
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        view.reset();
    }

    ApplicationGuard application;
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormBase> view;
};

class NothingFoundOrFailedTest
    : public ReadFixture,
      public ::testing::WithParamInterface<std::tuple<ListWithItsOwnNothingFound, ListReply>>
{
};

// Every list that tells "nothing found" in words of its own uses them only for a read that found
// nothing: a read that failed (an error status, a refusal, a gateway's page) is told as itself,
// and the list stays empty.
TEST_P(NothingFoundOrFailedTest, NothingFoundOnlyForAnEmptyReadAndAFailureAsItself)
{
    const auto &[list, reply] = GetParam();
    backend.on("GET", list.path, reply.reply);
    view = list.open();
    ASSERT_TRUE(waitFor(
        [this] { return TUtils::RunningThreadCount() == 0 && !dialogs.messages().empty(); }));
    EXPECT_EQ(backend.count("GET", list.path), 1u);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QString::fromUtf8(reply.told ? reply.told : list.nothingFound) });
    EXPECT_EQ(list.rows(*view), 0);
}

INSTANTIATE_TEST_SUITE_P(Lists,
                         NothingFoundOrFailedTest,
                         ::testing::Combine(::testing::ValuesIn(kLists),
                                            ::testing::ValuesIn(kReplies)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                 + std::get<1>(info.param).name;
                         });

class MemberTokenRecordTest : public ReadFixture, public ::testing::WithParamInterface<ListReply>
{
};

// A contact's device-release text needs the member app's token record: a read of it that failed
// is told as itself, and only a record the back end does not have as "nothing found". Nothing is
// copied either way.
TEST_P(MemberTokenRecordTest, ARecordThatCouldNotBeReadIsNotToldAsMissing)
{
    backend.on("GET",
               "/contato/pessoa/9",
               FakeReply::json(R"({"listHelper":[{"id":31,"tipoContato":"CELULAR",)"
                               R"("internet":"maria@exemplo.com"}]})"));
    backend.on("GET", "/token-acesso/app-associado", GetParam().reply);
    backend.on("POST", "/token-acesso/token-user", FakeReply::text("tok.en.123"));
    dialogs.setClipboardText(QStringLiteral("antes"));
    auto *contatos = TFormBase::Create<TFormSubViewDependenteContratoContato>();
    view.reset(contatos);
    contatos->SetIdPessoa(9);
    ASSERT_TRUE(waitFor([contatos] {
        return TUtils::RunningThreadCount() == 0
            && contatos->VertScrollBoxContatos
                   ->findChildren<TDependenteContratoContatoFrameAdapter *>()
                   .size()
            == 1;
    }));

    contatos->VertScrollBoxContatos->findChild<TDependenteContratoContatoFrameAdapter *>()
        ->ButtonCopiarToken->click();
    ASSERT_TRUE(waitFor(
        [this] { return TUtils::RunningThreadCount() == 0 && !dialogs.messages().empty(); }));
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList { QString::fromUtf8(GetParam().told ? GetParam().told : kNaoLocalizadas) });
    EXPECT_EQ(dialogs.clipboardText(), QStringLiteral("antes"));
}

const ListReply kTokenRecordReplies[] = {
    kReplies[0], // a server error
    kReplies[1], // a refusal
    { "NoRecord", FakeReply::text(kNaoLocalizadas, 404), nullptr },
};

INSTANTIATE_TEST_SUITE_P(Replies,
                         MemberTokenRecordTest,
                         ::testing::ValuesIn(kTokenRecordReplies),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Reads a lookup's pick makes
// ------------------------------------------------------------------

const char *const kFalhaLeitura = "ERROR:Falha ao consultar o banco.";

// The stand-in back end, with reads that fail once a lookup's pick has read its row: armed, it
// answers the first read of a row by id ("/pesquisa/") as it would, and every GET after it with
// a server error, until it is disarmed.
struct TPickReads
{
    std::atomic<bool> Armed { false };
    std::atomic<bool> PickRead { false };
    std::atomic<int> Failed { 0 };
    // How the reads after the pick's fail: a server error, or the back end's "no such record".
    std::atomic<bool> NotFound { false };
};

// Every lookup of every registered window and dialog, a row picked in its search as the clerk
// picks it, and whatever the pick reads more (the record's values to list, a proposal, a note,
// another lookup it fills) failing: the failure is told as itself, never as the record not found
// ("Informações não localizadas.", which the pick of a record just read used to tell for any
// failure of its own steps), once (the pick's button has no caller that tells it again) and never
// not at all.
class PickReadFailsTest : public LookupPlacesDrive
{
protected:
    PickReadFailsTest()
        : LookupPlacesDrive(
            { .Size = kOfficeScreen, .ShowFailures = true, .CloseModals = true, .Answer = kYes })
    { }

    void SetUp() override
    {
        LookupPlacesDrive::SetUp();
        demo.backend().setFallback(
            [leituras = m_leituras, demo = &demo](const RecordedRequest &ARequest) {
                if (leituras->Armed && ARequest.method == "GET") {
                    if (leituras->PickRead) {
                        ++leituras->Failed;
                        return std::optional<FakeReply>(leituras->NotFound
                                                            ? FakeReply::text(kNaoLocalizadas, 404)
                                                            : FakeReply::text(kFalhaLeitura, 500));
                    }
                    if (ARequest.path.find("/pesquisa/") != std::string::npos)
                        leituras->PickRead = true;
                }
                return demo->answer(ARequest);
            });
    }
    void TearDown() override
    {
        m_leituras->Armed = false;
        fechar();
        CloseSearchWindow();
        LookupPlacesDrive::TearDown();
    }

    // The edit's search opened and searched until it lists a row, the row picked with the reads
    // after it failing, and what the clerk was told.
    void escolherComFalha(const QString &ANome, const TLugar &ALugar)
    {
        QWidget *raiz = abrir(ANome, ALugar.Grupo);
        TEdit *edit = raiz ? achar(raiz, ALugar) : nullptr;
        const QString passo = ANome + QStringLiteral(" / ") + ALugar.Nome;
        if (edit) {
            edit->clear();
            SearchButtonOf(edit)->click();
            // A lookup whose button opens no search window has opened none once its work ended.
            waitIdle();
        }
        if (!edit || !OpenSearchWindow()
            || !waitFor(
                [] {
                    return OpenSearchWindow()
                        && OpenSearchWindow()->LayoutControlsForm->isEnabled();
                },
                2000)) {
            deixar();
            return;
        }
        // What the window lists as it opens for the emptied edit is what a search for no text
        // lists: its first row is picked as it stands instead of being read and built again.
        bool aberta = OpenSearchWindow()->EditPesquisar->text().isEmpty();
        for (const QString &texto :
             { QString(), QStringLiteral("FINAL"), QStringLiteral("MARIA") }) {
            TFormBasePesquisa *janela = OpenSearchWindow();
            if (!janela)
                break;
            if (!std::exchange(aberta, false)) {
                janela->EditPesquisar->setText(texto);
                janela->SearchEditButtonPesquisar->click();
                waitIdle();
            }
            TFrameBaseAdapterPesquisa *linha = nullptr;
            if (OpenSearchWindow())
                for (TFrameBaseAdapterPesquisa *row :
                     janela->VertScrollBoxDados->findChildren<TFrameBaseAdapterPesquisa *>())
                    if (!row->isHidden()) {
                        linha = row;
                        break;
                    }
            if (!linha)
                continue;
            dialogs.clearMessages();
            m_leituras->Failed = 0;
            m_leituras->PickRead = false;
            m_leituras->Armed = true;
            linha->SpeedButtonSelect->click();
            waitIdle();
            FlushDeletes();
            waitIdle();
            m_leituras->Armed = false;
            avaliar(passo);
            break;
        }
        deixar();
    }

    void avaliar(const QString &APasso)
    {
        if (!m_leituras->PickRead)
            return;
        ++m_escolhas;
        const QStringList ditas = dialogs.messageTexts();
        const bool naoLocalizada = m_leituras->NotFound;
        if (!naoLocalizada
            && ditas.contains(QStringLiteral("WARNING:Informações não localizadas.")))
            m_faltas << APasso + QStringLiteral(": told as not found: ") + ditas.join(u'|');
        if (m_leituras->Failed == 0)
            return;
        m_comFalha << APasso;
        // In its own words, each failed read told once: never more messages than reads failed
        // (the pick's own step, telling its failure and raising it, told it twice).
        const QString falha = naoLocalizada ? QStringLiteral("Informações não localizadas.")
                                            : QStringLiteral("Falha ao consultar o banco.");
        qsizetype vezes = 0;
        for (const QString &texto : ditas)
            vezes += texto.contains(falha);
        if (vezes == 0 || vezes > m_leituras->Failed)
            m_faltas << APasso
                    + QStringLiteral(": %1 failed reads told %2 times: ")
                          .arg(int(m_leituras->Failed))
                          .arg(vezes)
                    + ditas.join(u'|');
    }

    std::shared_ptr<TPickReads> m_leituras = std::make_shared<TPickReads>();
    QStringList m_faltas;
    QStringList m_comFalha;
    int m_escolhas = 0;
};

TEST_F(PickReadFailsTest, EveryLookupsPickTellsAFailedReadAsItself)
{
    for (const QString &nome : RegisteredWindowNames())
        // The window opened to find the lookups serves the first.
        for (const TLugar &lugar : lugares(nome, true))
            escolherComFalha(nome, lugar);
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    EXPECT_GT(m_escolhas, 0);
    // The picks named that read more are among those reached: both price updates' record, a
    // collection visit's collector, the receipt screen's summary and note.
    for (const char *passo : { "TFormViewAtualizacaoValoresPlanos / EditDescricao",
                               "TFormViewAtualizacaoValoresServicos / EditDescricao",
                               "TFormCadastroAgendaCobranca / EditContrato",
                               "TFormViewRecebimentoContrato / EditContrato" })
        EXPECT_TRUE(m_comFalha.contains(QLatin1String(passo))) << passo;
    RecordProperty("picks", m_escolhas);
    RecordProperty("picksReadingMore", int(m_comFalha.size()));
}

// Both price updates, a row picked while the back end answers the read of its values that it has
// no such record: told once.
TEST_F(PickReadFailsTest, APriceUpdatesPickTellsARecordNotFoundOnce)
{
    m_leituras->NotFound = true;
    for (const char *janela :
         { "TFormViewAtualizacaoValoresPlanos", "TFormViewAtualizacaoValoresServicos" })
        escolherComFalha(QLatin1String(janela), TLugar { -1, QStringLiteral("EditDescricao"), 0 });
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    EXPECT_EQ(m_comFalha.size(), 2);
}

} // namespace
} // namespace windows_nothing_found_or_failed
