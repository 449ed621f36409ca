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
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The search window of the lookup open now; null when none is.
TFormBasePesquisa *donoPesquisaAberta()
{
    TPesquisa *pesquisa = TApplicationZunta::GetInstance().OpenedPesquisa.data();
    return pesquisa ? pesquisa->FormPesquisa() : nullptr;
}

// The search button inside a lookup edit; null for any other edit.
TEditButton *donoBotaoPesquisa(TEdit *AEdit)
{
    for (TEditButton *button : AEdit->findChildren<TEditButton *>(Qt::FindDirectChildrenOnly))
        if (button->kind() == TEditButtonKind::Search)
            return button;
    return nullptr;
}

bool donoClicavel(const QWidget *AWidget)
{
    return AWidget && AWidget->isVisible() && AWidget->isEnabled();
}

// The search window that shows, searched by each text in turn until it lists a row, which is
// picked as the person picks it. False when none shows or nothing is listed.
bool donoEscolher(const QStringList &ATextos)
{
    if (!waitFor(
            [] {
                return donoPesquisaAberta() && donoPesquisaAberta()->SpeedButtonClose->isEnabled();
            },
            2000))
        return false;
    for (const QString &texto : ATextos) {
        TFormBasePesquisa *janela = donoPesquisaAberta();
        if (!janela)
            return false;
        janela->EditPesquisar->setText(texto);
        janela->SearchEditButtonPesquisar->click();
        waitIdle();
        if (!donoPesquisaAberta())
            return false;
        for (TFrameBaseAdapterPesquisa *row :
             janela->VertScrollBoxDados->findChildren<TFrameBaseAdapterPesquisa *>())
            if (!row->isHidden()) {
                row->SpeedButtonSelect->click();
                waitIdle();
                return true;
            }
    }
    return false;
}

void donoFecharPesquisa()
{
    if (TFormBasePesquisa *janela = donoPesquisaAberta()) {
        waitFor([&] { return !donoPesquisaAberta() || janela->SpeedButtonClose->isEnabled(); });
        if (donoPesquisaAberta() == janela)
            janela->SpeedButtonClose->click();
    }
    waitFor([] {
        FlushDeletes();
        return TApplicationZunta::GetInstance().OpenedPesquisa.isNull();
    });
}

// Where a lookup edit stands in its window: the group shown (-1 for none), and the edit's name
// and rank among the edits of that name shown there.
struct TLugar
{
    int Grupo = -1;
    QString Nome;
    int Ordem = 0;
    bool Cadastro = false; // a registration button beside it
};

// Every lookup of every registered window and dialog, and its registration button, serving an
// edit whose window closes meanwhile: the search closes with it, a registration saved afterwards
// is stored and hands nothing to the gone edit. Under AddressSanitizer a write into the freed
// window ends the run.
class LookupOwnerClosedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousHandler = SetApplicationExceptionHandler(
            [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->resize(1366, 768);
        principal->show();
        // A window asking whether to drop typed work when it closes is answered as the clerk
        // leaving it answers: it closes.
        dialogs.answerAllQuestions(kYes);
        m_previousRunner = SetModalRunner([](QWidget *AForm) {
            if (auto *container = dynamic_cast<TFormContainer *>(AForm))
                container->CloseForm();
            else
                AForm->close();
        });
    }
    void TearDown() override
    {
        fechar();
        donoFecharPesquisa();
        waitIdle();
        SetModalRunner(std::move(m_previousRunner));
        SetApplicationExceptionHandler(m_previousHandler);
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    // The window opened as its menu item opens it (a dialog on its own), a registration window
    // on a new record, and the group shown; null when the window does not open.
    QWidget *abrir(const QString &ANome, int AGrupo)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, ANome);
        waitIdle();
        m_docked = application.FormOpened(ANome);
        if (!m_docked) {
            m_dialogo.reset(TFormBase::CreateForm(ANome));
            if (!m_dialogo)
                return nullptr;
            m_dialogo->show();
            waitIdle();
            return m_dialogo.get();
        }
        if (auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data())) {
            if (cadastro->IsListTabActive() && donoClicavel(cadastro->SpeedButtonNovo)) {
                cadastro->SpeedButtonNovo->click();
                waitIdle();
            }
            mostrarGrupo(AGrupo);
        }
        return principal.get();
    }
    // A registration window's group shown; a child window's new row started.
    void mostrarGrupo(int AGrupo)
    {
        auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data());
        if (!cadastro || AGrupo < 0 || std::size_t(AGrupo) >= cadastro->ListMenuGrupo().size())
            return;
        TButtonGrupoMenu *grupo = cadastro->ListMenuGrupo()[AGrupo].get();
        grupo->Click();
        waitIdle();
        auto *filho = dynamic_cast<TFormBaseMetodoCadastro *>(grupo->FormSubCadastro.data());
        if (filho && filho != cadastro && filho->IsListTabActive()
            && donoClicavel(filho->SpeedButtonNovo)) {
            filho->SpeedButtonNovo->click();
            waitIdle();
        }
    }
    int grupos() const
    {
        auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data());
        return cadastro && !cadastro->IsListTabActive() ? int(cadastro->ListMenuGrupo().size()) : 0;
    }
    // Closes the window the edit belongs to, as the clerk closes it.
    void fechar()
    {
        if (m_docked) {
            m_docked->ExecuteProcCloseForm();
            waitIdle();
        }
        m_dialogo.reset();
        FlushDeletes();
        waitIdle();
        FlushDeletes();
    }
    // The lookup edits a clerk can reach in the window now, in order.
    QList<TEdit *> pesquisas(QWidget *ARaiz) const
    {
        QList<TEdit *> edits;
        for (TEdit *edit : ARaiz->findChildren<TEdit *>())
            if (donoBotaoPesquisa(edit) && donoClicavel(edit) && !edit->isReadOnly()
                && edit->objectName() != QStringLiteral("EditPesquisar")
                && !principal->LayoutApoio->isAncestorOf(edit))
                edits << edit;
        return edits;
    }
    static int ordem(const QList<TEdit *> &AEdits, const TEdit *AEdit)
    {
        int ordem = 0;
        for (const TEdit *edit : AEdits) {
            if (edit == AEdit)
                return ordem;
            ordem += edit->objectName() == AEdit->objectName();
        }
        return -1;
    }
    TEdit *achar(QWidget *ARaiz, const TLugar &ALugar) const
    {
        int ordem = 0;
        for (TEdit *edit : pesquisas(ARaiz))
            if (edit->objectName() == ALugar.Nome && ordem++ == ALugar.Ordem)
                return edit;
        return nullptr;
    }
    // Where each lookup edit of the window stands, each once.
    std::vector<TLugar> lugares(const QString &ANome)
    {
        std::vector<TLugar> lugares;
        QWidget *raiz = abrir(ANome, -1);
        if (!raiz)
            return lugares;
        QList<QPointer<TEdit>> vistos;
        const auto anotar = [&](int AGrupo) {
            const QList<TEdit *> edits = pesquisas(raiz);
            for (TEdit *edit : edits)
                if (!vistos.contains(edit)) {
                    vistos << edit;
                    const TItemControl *item = TItemControl::Of(edit);
                    lugares.push_back({ AGrupo,
                                        edit->objectName(),
                                        ordem(edits, edit),
                                        item && !item->FormClassCadastro().isEmpty() });
                }
        };
        anotar(-1);
        // Each group shown in turn, as abrir shows it.
        for (int grupo = 0; grupo < grupos(); ++grupo) {
            mostrarGrupo(grupo);
            anotar(grupo);
        }
        fechar();
        return lugares;
    }

    // The edit's search opened, its window closed: the search goes with it, and a pick in a
    // search left showing writes nothing.
    void pesquisaSemDono(const QString &ANome, const TLugar &ALugar)
    {
        QWidget *raiz = abrir(ANome, ALugar.Grupo);
        TEdit *edit = raiz ? achar(raiz, ALugar) : nullptr;
        const QString passo = ANome + QStringLiteral(" / ") + ALugar.Nome;
        if (!edit) {
            fechar();
            return;
        }
        edit->clear();
        donoBotaoPesquisa(edit)->click();
        if (!waitFor([] { return donoPesquisaAberta() != nullptr; }, 2000)) {
            fechar();
            return;
        }
        ++m_pesquisas;
        fechar();
        if (donoPesquisaAberta()) {
            m_faltas << passo + QStringLiteral(": the search outlived its window");
            donoEscolher({ QString(), QStringLiteral("FINAL"), QStringLiteral("MARIA") });
        }
        donoFecharPesquisa();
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
        if (cadastro.isEmpty() || cadastro == ANome || !donoClicavel(botao)) {
            fechar();
            return;
        }
        // A record chosen first: the registration window opens it to be saved as it is.
        if (!APreencher) {
            edit->clear();
            donoBotaoPesquisa(edit)->click();
            donoEscolher({ QString(), QStringLiteral("MARIA") });
            donoFecharPesquisa();
            if (item->Id == 0) {
                fechar();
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

    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
    TModalRunner m_previousRunner;
    TApplicationExceptionHandler m_previousHandler;
    QPointer<TFormBaseView> m_docked;
    std::unique_ptr<TFormBase> m_dialogo;
    QStringList m_faltas;
    int m_pesquisas = 0;
    int m_cadastros = 0;
};

TEST_F(LookupOwnerClosedTest, EveryLookupOfEveryWindowWritesNothingIntoItsClosedWindow)
{
    QStringList alcancados;
    for (const QString &nome : RegisteredWindowNames()) {
        for (const TLugar &lugar : lugares(nome)) {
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

// "Alterar Motivo de Encerramento": the search beside "Motivo" opened, the dialog closed, then
// "FINAL" searched and the row picked, as the clerk would in a search left showing.
TEST_F(LookupOwnerClosedTest, TheClosingReasonsSearchClosesWithItsDialog)
{
    const QString nome = QStringLiteral("TFormSubViewContratoAlterarMotivoEncerramento");
    pesquisaSemDono(nome, TLugar { -1, QStringLiteral("EditMotivo"), 0 });
    EXPECT_EQ(m_pesquisas, 1);
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    EXPECT_EQ(donoPesquisaAberta(), nullptr);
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
