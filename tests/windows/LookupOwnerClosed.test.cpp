#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Pesquisa.h"
#include "App.View.Sub.Contrato.AlterarMotivoEncerramento.h"

#include "Edit.h"
#include "Events.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "FakeStore.h"
#include "support/FakeConnection.h"
#include "support/HeldReply.h"
#include "support/LookupPlaces.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Every lookup of every registered window and dialog, and its registration button, serving an
// edit whose window closes meanwhile: the search closes with it, a registration saved afterwards
// is stored and hands nothing to the gone edit. Under AddressSanitizer a write into the freed
// window ends the run.
class LookupOwnerClosedTest : public LookupPlacesDrive
{
protected:
    // A window asking whether to drop typed work when it closes is answered as the clerk leaving
    // it answers: it closes.
    LookupOwnerClosedTest()
        : LookupPlacesDrive(
            { .Size = kOfficeScreen, .ShowFailures = true, .CloseModals = true, .Answer = kYes })
    { }

    void TearDown() override
    {
        fechar();
        CloseSearchWindow();
        MainWindowDrive::TearDown();
    }

    // The edit's search opened, its window closed: the search goes with it, and a pick in a
    // search left showing writes nothing.
    void pesquisaSemDono(const QString &ANome, const TLugar &ALugar)
    {
        QWidget *raiz = abrir(ANome, ALugar.Grupo);
        TEdit *edit = raiz ? achar(raiz, ALugar) : nullptr;
        const QString passo = ANome + QStringLiteral(" / ") + ALugar.Nome;
        // A window nothing closed under its edit serves the next place (deixar).
        if (!edit) {
            deixar();
            return;
        }
        edit->clear();
        SearchButtonOf(edit)->click();
        // Once the search has read its list: a search that took its one row, or found none,
        // shows no window.
        waitIdle();
        if (!OpenSearchWindow()) {
            deixar();
            return;
        }
        ++m_pesquisas;
        fechar();
        if (OpenSearchWindow()) {
            m_faltas << passo + QStringLiteral(": the search outlived its window");
            ChooseInSearchWindow({ QString(), QStringLiteral("FINAL"), QStringLiteral("MARIA") });
        }
        CloseSearchWindow();
    }

    // The edit's registration window opened on its chosen record (on a new one that APreencher
    // fills, when given), the edit's window closed, the record saved: stored, and handed to no
    // one.
    void cadastroSemDono(const QString &ANome,
                         const TLugar &ALugar,
                         const std::function<void(TFormBaseMetodoCadastro &)> &APreencher = {})
    {
        QWidget *raiz = abrir(ANome, ALugar.Grupo);
        TEdit *edit = raiz ? achar(raiz, ALugar) : nullptr;
        TItemControl *item = edit ? TItemControl::Of(edit) : nullptr;
        const QString cadastro = item ? item->FormClassCadastro() : QString();
        const QString passo = ANome + QStringLiteral(" / ") + ALugar.Nome;
        auto *botao = edit ? edit->parentWidget()->findChild<TSpeedButton *>(
                          QStringLiteral("SpeedButtonCadastro") + edit->objectName(),
                          Qt::FindDirectChildrenOnly)
                           : nullptr;
        if (cadastro.isEmpty() || cadastro == ANome || !IsClickable(botao)) {
            deixar();
            return;
        }
        // A record chosen first: the registration window opens it to be saved as it is.
        if (!APreencher) {
            edit->clear();
            SearchButtonOf(edit)->click();
            ChooseListedInSearchWindow({ QString(), QStringLiteral("MARIA") });
            CloseSearchWindow();
            if (item->Id == 0) {
                deixar();
                return;
            }
        }
        botao->click();
        waitIdle();
        QPointer<TFormBaseMetodoCadastro> janela = dynamic_cast<TFormBaseMetodoCadastro *>(
            TApplicationZunta::GetInstance().FormOpened(cadastro));
        if (!janela || janela->IsListTabActive()) {
            fechar();
            if (janela)
                janela->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
            return;
        }
        ++m_cadastros;
        fechar();
        if (!janela) {
            m_faltas << passo + QStringLiteral(": the registration window closed with the edit's");
            return;
        }
        if (APreencher)
            APreencher(*janela);
        dialogs.clearMessages();
        const std::size_t antes = demo.backend().requests().size();
        janela->SpeedButtonSalvar->click();
        waitIdle();
        FlushDeletes();
        const std::vector<RecordedRequest> depois = demo.backend().requests();
        std::size_t postados = 0;
        for (std::size_t i = antes; i < depois.size(); ++i)
            postados += depois[i].method == "POST";
        if (!dialogs.messageTexts().contains(kSuccess) || postados == 0)
            m_faltas << passo + QStringLiteral(": not stored: ")
                    + dialogs.messageTexts().join(u'|');
        if (janela) {
            janela->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
        }
    }

    QStringList m_faltas;
    int m_pesquisas = 0;
    int m_cadastros = 0;
};

TEST_F(LookupOwnerClosedTest, EveryLookupOfEveryWindowWritesNothingIntoItsClosedWindow)
{
    QStringList alcancados;
    for (const QString &nome : RegisteredWindowNames()) {
        // The window opened to find the lookups serves the first.
        for (const TLugar &lugar : lugares(nome, true)) {
            pesquisaSemDono(nome, lugar);
            if (lugar.Cadastro)
                cadastroSemDono(nome, lugar);
            alcancados << nome + QStringLiteral(" / ") + lugar.Nome;
        }
    }
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    // The named paths are among those reached: the accounts' company and the closing reason.
    EXPECT_TRUE(alcancados.contains(QStringLiteral("TFormCadastroConta / EditPessoa")));
    EXPECT_TRUE(alcancados.contains(
        QStringLiteral("TFormSubViewContratoAlterarMotivoEncerramento / EditMotivo")));
    EXPECT_GT(m_pesquisas, 0);
    EXPECT_GT(m_cadastros, 0);
    RecordProperty("searchesOpened", m_pesquisas);
    RecordProperty("registrationsSaved", m_cadastros);
}

// The window of a lookup edit closed while its search reads a page (shown, or unseen after a
// code typed and Enter): the read ends after the window and the lookup have gone, and nothing of
// it reaches them.
struct TLeituraPendente
{
    const char *Janela;
    const char *Edit;
    const char *Lista; // the page read held
    const char *Digitado; // typed into the edit and Enter; empty: searched in the search window
};

class LookupOwnerClosedWhileReadingTest : public LookupOwnerClosedTest,
                                          public ::testing::WithParamInterface<TLeituraPendente>
{
};

TEST_P(LookupOwnerClosedWhileReadingTest, TheReadEndsAfterTheWindowHasGone)
{
    const TLeituraPendente &c = GetParam();
    const QString nome = QLatin1String(c.Janela);
    QWidget *raiz = abrir(nome, -1);
    ASSERT_NE(raiz, nullptr);
    TEdit *edit = achar(raiz, TLugar { -1, QLatin1String(c.Edit), 0 });
    ASSERT_NE(edit, nullptr);
    TItemControl *item = TItemControl::Of(edit);
    ASSERT_NE(item, nullptr);
    {
        HeldReply held(
            demo.backend(),
            "GET",
            c.Lista,
            [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
            HeldReply::TOthers::Answered);
        edit->setFocus();
        edit->clear();
        if (*c.Digitado) {
            typeText(edit, QString::fromLatin1(c.Digitado));
            pressKey(edit, Qt::Key_Return);
        } else {
            SearchButtonOf(edit)->click();
            ASSERT_TRUE(waitFor([] { return OpenSearchWindow() != nullptr; }));
            OpenSearchWindow()->EditPesquisar->setText(QStringLiteral("MARIA"));
            OpenSearchWindow()->SearchEditButtonPesquisar->click();
        }
        ASSERT_TRUE(waitFor([&] { return demo.backend().count("GET", c.Lista) == 1; }));
        ASSERT_GT(TUtils::RunningThreadCount(), 0);
        dialogs.clearMessages();
        m_docked->ExecuteProcCloseForm();
        QCoreApplication::processEvents();
        FlushDeletes();
        ASSERT_FALSE(m_docked) << "the window is freed while its lookup reads";
        held.release();
        waitIdle();
        FlushDeletes();
    }
    waitIdle();
    FlushDeletes();
    EXPECT_EQ(TApplicationZunta::GetInstance().OpenedPesquisa, nullptr);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

const TLeituraPendente leiturasPendentes[] = {
    { "TFormCadastroConta", "EditPessoa", "/pessoa", "" },
    { "TFormViewAtualizacaoTitular", "EditContrato", "/contrato", "1001" },
    { "TFormViewAtualizacaoTitular", "EditContrato", "/contrato", "" },
};

INSTANTIATE_TEST_SUITE_P(LookupOwnerClosed,
                         LookupOwnerClosedWhileReadingTest,
                         ::testing::ValuesIn(leiturasPendentes));

// "Alterar Motivo de Encerramento": the search beside "Motivo" opened, the dialog closed, then
// "FINAL" searched and the row picked, as the clerk would in a search left showing.
TEST_F(LookupOwnerClosedTest, TheClosingReasonsSearchClosesWithItsDialog)
{
    const QString nome = QStringLiteral("TFormSubViewContratoAlterarMotivoEncerramento");
    pesquisaSemDono(nome, TLugar { -1, QStringLiteral("EditMotivo"), 0 });
    EXPECT_EQ(m_pesquisas, 1);
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    EXPECT_EQ(OpenSearchWindow(), nullptr);
}

// "Contas", "Novo", the registration button beside the company: "Contas" closed, a name typed in
// the person window and "Salvar".
TEST_F(LookupOwnerClosedTest, APersonSavedAfterTheAccountsWindowClosedIsStored)
{
    const QString nome = QStringLiteral("TFormCadastroConta");
    const std::size_t pessoas = demo.store().rows(QStringLiteral("/pessoa")).size();
    cadastroSemDono(
        nome, TLugar { -1, QStringLiteral("EditPessoa"), 0 }, [](TFormBaseMetodoCadastro &APessoa) {
            auto *edit = APessoa.RectanglePrincipal->findChild<TEdit *>(QStringLiteral("EditNome"));
            ASSERT_NE(edit, nullptr);
            edit->setText(QStringLiteral("COMERCIO DAS FLORES LTDA"));
        });
    EXPECT_EQ(m_cadastros, 1);
    EXPECT_EQ(demo.store().rows(QStringLiteral("/pessoa")).size(), pessoas + 1);
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    EXPECT_EQ(TApplicationZunta::GetInstance().FormOpened(QStringLiteral("TFormCadastroPessoa")),
              nullptr);
}

} // namespace
