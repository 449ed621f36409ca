/*
 * Drives the service-order registration window through each row's side menu against a fake back
 * end. The actions covered are closing, cancelling with a justification, duplicating a cancelled
 * order, printing reports, viewing electronic charges, and reporting back-end failures. The
 * fixture serves a three-row list and searches once in SetUp. Its helpers open a row's menu, click
 * an entry as a mouse would, and answer popup views by polling for them with 5 ms timers. Dialog
 * answers are queued before the click because the questions come up during the action. HeldReply
 * blocks keep chosen replies back, so a test can observe the window while a request is still
 * pending.
 */
#include "App.Form.Cadastro.OrdemServico.h"

#include "AniIndicator.h"
#include "App.Adapter.Frame.OrdemServico.h"
#include "App.Base.Adapter.h"
#include "App.Form.SubCadastro.ItemOrdemServico.h"
#include "App.Form.SubCadastro.ObitoOrdemServico.h"
#include "App.Form.SubCadastro.ServicoOrdemServico.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ItemControl.h"
#include "Common.Lib.Utils.h"
#include "App.View.AtualizacaoTitular.h"
#include "App.View.Sub.AtualizarParentescoTitular.h"
#include "App.View.Sub.CobrancaEletronica.h"
#include "App.View.Sub.OrdemServico.JustificativaCancelamento.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/HeldReply.h"
#include "support/MenuPrintChoice.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QJsonArray>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ordem_servico_acoes {
namespace {

// Back-end paths the fake answers and counts. Tests compare request counts on them before and
// after an action.
const char *const kLista = "/ordem-servico";
const char *const kFechamento = "/ordem-servico/fechamento";
const char *const kCancelamento = "/ordem-servico/cancelamento";
// Expected dialog texts keep their kind prefix and are compared whole against
// dialogs.messageTexts().
const QString kFechar = QStringLiteral("QUESTION:Deseja fechar a ordem de serviço?");
const QString kBoletos = QStringLiteral("QUESTION:Deseja gerar os boletos de cobrança?");
const QString kCancelar = QStringLiteral("QUESTION:Deseja realizar a cancelamento da O.S?");
const QString kFinanceiro = QStringLiteral(
    "QUESTION:Verificamos que a ordem de serviço contém financeiro.\r\nDeseja cancelar o "
    "financeiro?");
const QString kSemJustificativa = QStringLiteral(
    "ERROR:Para cancelar a ordem de serviço é necessário informar a justificativa.");
const QString kSucesso = QStringLiteral("SUCCESSOperação realizada com sucesso.");

// Order kOrdemAna of Ana Lima is open and has payment lines; order 43 of José has none and was
// cancelled; neither has a deceased. Order kOrdemLucia of Lucia is open, for the death of person
// kFalecido. Ids past 32 bits, as a back end running for years hands out.
constexpr std::int64_t kOrdemAna = 5000000042;
constexpr std::int64_t kOrdemLucia = 5000000044;
constexpr std::int64_t kFalecido = 5000000009;
// The list reply serves three rows. Its total of 3 is what frames().size() is checked against once
// the window has searched again. Ana's contemFinanceiro reaches form->ContemFinanceiro, and
// Lucia's idPessoaFalecido is what a closing or cancelling of her order looks up.
const char *const kLinhas
    = R"({"total":3,"pages":1,"listHelper":[)"
      R"({"id":5000000042,"contratante":"Ana Lima","codigoStatus":"A","status":"ABERTA",)"
      R"("contemFinanceiro":true},)"
      R"({"id":43,"contratante":"JOSÉ","codigoStatus":"X","status":"CANCELADA",)"
      R"("justificativaCancelamento":"DUPLICADA"},)"
      R"({"id":5000000044,"contratante":"LUCIA","codigoStatus":"A","status":"ABERTA",)"
      R"("idPessoaFalecido":5000000009,"falecido":"ROBERTO"}]})";

// Parses a recorded request body. A body that is not a JSON object yields an empty object, so
// value() reads it as missing rather than failing.
QJsonObject objectOf(const std::string &AJson)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(AJson)).object();
}

// The view of the class asked once a showing container hosts it.
template<class TView>
TView *viewHospedada()
{
    // Popup views are created by the action itself and are never handed to the test, so every live
    // widget is scanned.
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *view = dynamic_cast<TView *>(widget);
        // A view whose LayoutBackground is not built yet cannot be hosted, so it is skipped.
        if (!view || !view->LayoutBackground)
            continue;
        // Walks up from the layout to the nearest TFormContainer. The first view found under a
        // container settles the result: null if that container is not showing, without looking
        // further.
        for (QWidget *parent = view->LayoutBackground->parentWidget(); parent;
             parent = parent->parentWidget())
            if (auto *container = dynamic_cast<TFormContainer *>(parent))
                return container->IsShowing() ? view : nullptr;
    }
    // Reached when no view of the class sits under any container.
    return nullptr;
}

// The service order list with the two rows above, searched once.
class OrdemServicoAcoesTest
    : public RegistrationWindowFixture<TFormCadastroOrdemServico, TOrdemServicoFrameAdapter>
{
protected:
    // The fixture is given the form class to open and the save path. The duplicate tests post to
    // that path and count requests on it.
    OrdemServicoAcoesTest()
        : RegistrationWindowFixture("TFormCadastroOrdemServico", "/ordem-servico/complex")
    { }

    void SetUp() override
    {
        RegistrationWindowFixture::SetUp();
        // When the base setup failed fatally, demo and form may be unusable, so nothing more is
        // done.
        if (HasFatalFailure())
            return;
        // The list reply is registered before the first search so that search finds the three
        // rows.
        demo.backend().on("GET", kLista, FakeReply::json(kLinhas));
        search();
    }

    // Rows are matched by TagString holding the decimal id. QString::number takes the 64-bit id
    // whole, so 5000000042 matches as written.
    TOrdemServicoFrameAdapter *linha(std::int64_t AId) const
    {
        for (TOrdemServicoFrameAdapter *frame : frames())
            if (frame->TagString == QString::number(AId))
                return frame;
        // A row that is not listed gives null, and callers turn that into an assertion failure.
        return nullptr;
    }
    // The popup the row's side-menu button opened.
    TFormMenuPrint *abrirMenu(std::int64_t AId) const
    {
        TOrdemServicoFrameAdapter *frame = linha(AId);
        // Without the row there is no button to press, and the null makes the caller's ASSERT_NE
        // fail cleanly.
        if (!frame)
            return nullptr;
        frame->SpeedButtonMenuLateral->click();
        // Lets the click create and show the popup before openMenuPrint looks for it.
        waitIdle();
        TFormMenuPrint *menu = openMenuPrint();
        return menu;
    }
    // Chooses the entry of the row's side menu as the person does; returns once the action and
    // what it started have ended.
    void escolher(std::int64_t AId, const QString &AEntrada) const
    {
        TFormMenuPrint *menu = abrirMenu(AId);
        // A failed ASSERT here returns only from this helper. The calling test goes on, with the
        // failure recorded.
        ASSERT_NE(menu, nullptr);
        for (TSimpleButton *button : menu->Buttons())
            if (button->Text() == AEntrada) {
                // Lays out the popup's window so the button rectangle has its real geometry before
                // clickAt aims at its centre.
                RealignAll(button->Layout()->window());
                // A click at the rectangle's centre goes through the same event path a person's
                // click would.
                clickAt(button->Rectangle(), button->Rectangle()->rect().center());
                waitIdle();
                // Deferred deletions run here, so closed popups and views are gone before the test
                // checks openMenuPrint or ShowingWaitOverlay.
                FlushDeletes();
                return;
            }
        // Entry texts must match exactly, accents and punctuation included.
        FAIL() << "no entry " << AEntrada.toStdString();
    }
    // Answers the justification view, each time it is hosted, with the text (or closes it
    // without "Gravar" for none).
    void justificarCom(std::optional<QString> ATexto)
    {
        m_justificativa.stop();
        // Drops any earlier answering lambda, so a second call replaces the first instead of
        // adding another handler.
        m_justificativa.disconnect();
        // ATexto is captured by value, so the optional outlives this call for every later tick.
        QObject::connect(&m_justificativa, &QTimer::timeout, [this, ATexto] {
            auto *view = viewHospedada<TFormSubViewJustificativaCancelamentoOrdemServico>();
            // A closed view lingers until its container has returned: each is answered once.
            if (!view || view == m_vista)
                return;
            // m_vista is a QPointer that goes null when the view is destroyed. A later view at the
            // same address is therefore still answered.
            m_vista = view;
            // Counts each distinct hosted view once. Tests compare the count with how many
            // justifications they expect.
            ++justificativasPedidas;
            if (ATexto) {
                view->MemoJustificativa->setText(*ATexto);
                // Typing the text and pressing Gravar is what the person does.
                view->RectangleGravar->click();
            } else {
                // Closing without Gravar is how the view is left with no justification.
                view->SpeedButtonClose->click();
            }
        });
        // Polls every 5 ms. It keeps running until justificarCom is called again or the fixture is
        // destroyed.
        m_justificativa.start(5);
    }
    // Order 43 as stored: cancelled, with a services block of one item.
    void semearOrdemCancelada()
    {
        // Seeds the stored order 43 so that opening or duplicating it reads these values. The
        // services block 61 and item 71 point back through idOrdemServico 43 and
        // idServicoOrdemServico 61, which a duplicate must give up.
        demo.store().seed(
            QStringLiteral("/ordem-servico"),
            QJsonArray { QJsonObject { { "id", 43 },
                                       { "idColaborador", 500 },
                                       { "listaStatus", 8603 },
                                       { "data", "2026-11-02T00:00:00.000Z" },
                                       { "listaTipoOrdemServico", 8611 },
                                       { "horarioAtendimento", "1899-12-30T09:30:00.000Z" },
                                       { "listaParentescoContratante", 124 },
                                       { "listaParentescoAutorizante", 124 },
                                       { "idPessoaContratante", 3 },
                                       { "idPessoaAutorizante", 3 },
                                       { "justificativaCancelamento", "DUPLICADA" },
                                       { "inspecaoExterna", "URNA LACRADA" },
                                       { "idEmpresa", 1 } } });
        // One services block for order 43, so the duplicate's post carries exactly one block.
        demo.store().seed(QStringLiteral("/servico-ordem-servico"),
                          QJsonArray { QJsonObject {
                              { "id", 61 }, { "idOrdemServico", 43 }, { "valorDesconto", 0 } } });
        // One item under block 61 with idServico 403, the value the duplicate keeps while its own
        // ids go to 0.
        demo.store().seed(QStringLiteral("/item-ordem-servico"),
                          QJsonArray { QJsonObject { { "id", 71 },
                                                     { "idOrdemServico", 43 },
                                                     { "idServicoOrdemServico", 61 },
                                                     { "idServico", 403 },
                                                     { "quantidade", 2 },
                                                     { "valor", 100 },
                                                     { "dataServico", "2026-11-02T00:00:00.000Z" },
                                                     { "idEmpresa", 1 } } });
    }
    // A test snapshots this count before an action. One more afterwards means the action searched
    // the list again exactly once.
    std::size_t listagens() { return demo.backend().count("GET", kLista); }

    // Number of justification views answered by the justificarCom timer.
    int justificativasPedidas = 0;

private:
    // The polling timer behind justificarCom, owned by the fixture.
    QTimer m_justificativa;
    // The last justification view answered.
    QPointer<QWidget> m_vista;
};

TEST_F(OrdemServicoAcoesTest, TheRowMenuIsTitledWithTheContractingPersonAndOffersEveryAction)
{
    // Opening the menu also makes this row the form's current order, which the checks below rely
    // on.
    TFormMenuPrint *menu = abrirMenu(kOrdemAna);
    ASSERT_NE(menu, nullptr);
    // The contracting person's name, "Ana Lima" in the list, is shown upper-cased as "ANA LIMA" in
    // the title.
    EXPECT_EQ(menu->LabelTitleForm->text(), QStringLiteral("ANA LIMA"));
    QStringList entradas;
    for (TSimpleButton *button : menu->Buttons())
        entradas << button->Text();
    // Section headers "Ações" and "Impressões" are buttons too, so they appear in order among the
    // entries.
    EXPECT_EQ(entradas,
              (QStringList { "Ações",
                             "Fechar O.S",
                             "Cancelar O.S",
                             "Duplicar O.S",
                             "Visualizar Boletos",
                             "Impressões",
                             "Contrato de Prestação de Serviço",
                             "Contrato de Prestação de Serviço (Ocultar Serviços)",
                             "Autorização de Serviço Clínico" }));
    // The menu loaded the row's id, its financial flag from contemFinanceiro true, and its status
    // code "A" from codigoStatus.
    EXPECT_EQ(form->IdOrdemServico, kOrdemAna);
    EXPECT_TRUE(form->ContemFinanceiro);
    EXPECT_EQ(form->StatusOrdemServico(), QStringLiteral("A"));
    // Closes the popup so it is not left open behind the test.
    menu->CloseForm();
}

TEST_F(OrdemServicoAcoesTest, ARefusedClosingShowsItsTextSearchesAgainAndLeavesNoOverlay)
{
    // The closing is refused with status 400 and a WARNING text, which the window should show as
    // given.
    demo.backend().on(
        "POST", kFechamento, FakeReply::text("WARNING:Ordem de serviço já fechada.", 400));
    const std::size_t antes = listagens();
    bool sobOverlay = false;
    // Runs for each message shown, so the last one, the warning, sets sobOverlay. Returning 0 is
    // the answer given back to the window.
    dialogs.onMessage([&sobOverlay](const TMessageRequest &) {
        sobOverlay = TFormContainer::ShowingWaitOverlay() != nullptr;
        return 0;
    });
    // Yes to closing the order, no to generating the charges.
    dialogs.answerQuestions({ kYes, kNo });

    escolher(kOrdemAna, QStringLiteral("Fechar O.S"));

    // The two questions come first and the back end's own text comes last, unchanged.
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kFechar, kBoletos, "WARNING:Ordem de serviço já fechada." }));
    EXPECT_TRUE(sobOverlay);
    const auto post = demo.backend().last("POST", kFechamento);
    ASSERT_TRUE(post);
    // The 64-bit id travels intact in the body. toInteger reads it as a qint64.
    EXPECT_EQ(objectOf(post->body).value("idOrdemServico").toInteger(), kOrdemAna);
    // Even a refused closing searches the list once more.
    EXPECT_EQ(listagens(), antes + 1);
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
    // Both the overlay and the loading indicator are gone after the refusal.
    EXPECT_FALSE(form->AniIndicatorLoading->isVisible());
}

// The closing searches the list again while the row menu and the wait still cover the window,
// and the list answers after both have gone: the window stayed greyed, its close button off, and
// the user could not log out ("É necessário fechar os formulários abertos ...").
TEST_F(OrdemServicoAcoesTest, AfterAClosingFromTheRowMenuTheWindowStaysUsableAndTheUserLogsOut)
{
    // Yes to closing, no to the charges.
    dialogs.answerQuestions({ kYes, kNo });
    const std::size_t antes = listagens();
    {
        // The list's reply is held for as long as this block lasts, so the re-search answers only
        // after the menu and the wait are gone.
        HeldReply lista(demo.backend(), "GET", kLista, FakeReply::json(kLinhas));
        TFormMenuPrint *menu = abrirMenu(kOrdemAna);
        ASSERT_NE(menu, nullptr);
        // Clicks directly rather than through escolher, so the checks below run while the list
        // reply is still held.
        for (TSimpleButton *button : menu->Buttons())
            if (button->Text() == QStringLiteral("Fechar O.S")) {
                RealignAll(button->Layout()->window());
                clickAt(button->Rectangle(), button->Rectangle()->rect().center());
            }
        // Waits only until the re-search has been requested, not until it has been answered.
        ASSERT_TRUE(waitFor([this, antes] { return listagens() == antes + 1; }));
        FlushDeletes();
        // The menu has already closed while the list is still unanswered.
        ASSERT_EQ(openMenuPrint(), nullptr);
    }
    waitIdle();
    // After the held reply is let go, the closing has been posted and the three rows are listed
    // again.
    ASSERT_TRUE(demo.backend().last("POST", kFechamento));
    EXPECT_EQ(frames().size(), 3);

    // Searching works again: the field takes text and the search button responds, so the window is
    // not greyed out.
    typeText(form->EditPesquisar, QStringLiteral("LUCIA"));
    EXPECT_EQ(form->EditPesquisar->text(), QStringLiteral("LUCIA"));
    form->SearchEditButtonPesquisar->click();
    waitIdle();
    // Another row's menu opens, so the earlier menu left nothing covering the window.
    TFormMenuPrint *outro = abrirMenu(kOrdemLucia);
    ASSERT_NE(outro, nullptr);
    outro->CloseForm();
    FlushDeletes();
    // The close button must be enabled; otherwise the window could not be closed, and logging out
    // would be refused.
    ASSERT_TRUE(form->SpeedButtonClose->isEnabled());
    form->SpeedButtonClose->click();
    waitIdle();
    FlushDeletes();
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    // The window really closed.
    EXPECT_EQ(application.FormOpened(QStringLiteral("TFormCadastroOrdemServico")), nullptr);

    std::vector<std::string> passos;
    // Login and menu loading are replaced with recorders, so logging out runs without a real
    // session and its steps can be checked.
    application.ProcLogar
        = [&passos](std::int64_t AId) { passos.push_back("logar " + std::to_string(AId)); };
    application.ProcLoadMenu = [&passos] { passos.push_back("loadMenu"); };
    application.TimerEnable(true, false);
    application.IsBloqueio = false;
    dialogs.clearMessages();
    // Yes to changing the logged user.
    dialogs.answerQuestion(kYes);
    application.Logout();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("QUESTION:Deseja alterar o usuário logado?") });
    // Logging out went through: it logged in as 0 and reloaded the menu. No message about open
    // forms came up.
    EXPECT_EQ(passos, (std::vector<std::string> { "logar 0", "loadMenu" }));
}

// Closing an order waits for the back end: while the closing's reply is held the wait covers the
// window (its rows' menus are not offered) and the window's busy sign shows; the closing and the
// list's read go once each, and the sign and the wait go once the reply is in.
TEST_F(OrdemServicoAcoesTest, AClosingWaitingForItsReplyShowsTheBusySignAndIsSentOnce)
{
    // Yes to closing, no to the charges.
    dialogs.answerQuestions({ kYes, kNo });
    const std::size_t antes = listagens();
    bool ocupada = false;
    bool coberta = false;
    {
        // Only the closing's reply is held. The list read that follows the closing is not.
        HeldReply fechamento(demo.backend(),
                             "POST",
                             kFechamento,
                             FakeReply::json("{}"),
                             HeldReply::TOthers::Answered);
        // The closing waits inside the click: the reply is let go once the sign was seen, or
        // after three seconds.
        QElapsedTimer relogio;
        relogio.start();
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // Nothing can be judged until the closing has been sent.
            if (demo.backend().count("POST", kFechamento) == 0)
                return;
            ocupada = form->AniIndicatorLoading->isVisible();
            coberta = TFormContainer::ShowingWaitOverlay() != nullptr;
            // Lets the reply go once the busy sign and the overlay were both seen. After 3000 ms
            // it lets go anyway, so the test ends with failed expectations instead of hanging.
            if ((ocupada && coberta) || relogio.elapsed() > 3000) {
                vigia.stop();
                fechamento.release();
            }
        });
        vigia.start(5);
        // The timer fires while escolher processes events, so the busy state is sampled in the
        // middle of the action.
        escolher(kOrdemAna, QStringLiteral("Fechar O.S"));
    }
    ASSERT_TRUE(waitFor([this, antes] { return listagens() == antes + 1; }));
    waitIdle();
    FlushDeletes();

    EXPECT_TRUE(ocupada);
    EXPECT_TRUE(coberta);
    // A single POST shows that the held reply did not cause the closing to be sent again.
    EXPECT_EQ(demo.backend().count("POST", kFechamento), 1U);
    EXPECT_EQ(listagens(), antes + 1);
    // After the two questions, the success message follows the released empty reply.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kFechar, kBoletos, kSucesso }));
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
    EXPECT_FALSE(form->AniIndicatorLoading->isVisible());
}

// Choosing the deceased of a new order reads the person, the waiting period and the contract's
// automatic services; the services need nothing the waiting period brings and go out while its
// reply is still held. The death group's busy sign shows meanwhile; each read is made once and
// the services are added once the waiting period is in.
TEST_F(OrdemServicoAcoesTest, ChoosingTheDeceasedReadsItsServicesBesideItsWaitingPeriod)
{
    const char *const carencia = "/carencia/texto-carencia/777";
    const char *const servicos = "/servico-ordem-servico/falecido/777";
    // The person read for id 777, returned as the chosen deceased.
    demo.backend().on("GET",
                      "/pessoa/pesquisa/777",
                      FakeReply::json(R"({"id":777,"nome":"JOÃO FALECIDO","numeroContrato":1234,
                          "plano":"PLANO OURO","parentesco":"TITULAR","baseCalculoCarencia":1500,
                          "dataNascimento":"1980-01-01T00:00:00.000Z"})"));
    // One automatic service comes back, so exactly one item is expected once everything is in.
    demo.backend().on("GET", servicos, FakeReply::json(R"({"total":1,"pages":1,"listHelper":[
                          {"idServico":402,"nomeServico":"A","valorAplicado":120,
                           "porcentagemAplicada":60,"idItemCarencia":0}]})"));
    // Starts a new order and opens the death group before adding a death record.
    form->SpeedButtonNovo->click();
    waitIdle();
    showGroup(form, QStringLiteral("Informações do Óbito"));
    TFormSubCadastroObitoOrdemServico *obito = form->FormObito;
    obito->SpeedButtonNovo->click();
    waitIdle();
    // Earlier requests are cleared, so the counts below cover only the choice of the deceased.
    demo.backend().clearRequests();

    bool lado = false;
    bool ocupada = false;
    {
        HeldReply texto(demo.backend(),
                        "GET",
                        carencia,
                        FakeReply::json(R"({"id":1,"texto":"CARÊNCIA DE 90 DIAS"})"),
                        HeldReply::TOthers::Answered);
        QElapsedTimer relogio;
        relogio.start();
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // Nothing is judged until the waiting-period read has gone out and is held.
            if (demo.backend().count("GET", carencia) == 0)
                return;
            // Latches true if the services read went out while the waiting period was still held,
            // which shows it does not wait for that reply.
            lado = lado || demo.backend().count("GET", servicos) == 1;
            // Latches once the loading indicator is seen shown at any tick.
            ocupada = ocupada || !form->AniIndicatorLoading->isHidden();
            if ((lado && ocupada) || relogio.elapsed() > 3000) {
                vigia.stop();
                texto.release();
            }
        });
        vigia.start(5);
        // Sets the deceased field through the presenter, as a lookup would, which starts the three
        // reads.
        obito->Presenter()
            ->FindItemControl(QStringLiteral("EditPessoaFalecido"))
            ->SetValueControl(QStringLiteral("777"));
        waitIdle();
    }
    waitIdle();

    EXPECT_TRUE(lado);
    EXPECT_TRUE(ocupada);
    // The busy sign is hidden again after all the replies are in.
    EXPECT_TRUE(form->AniIndicatorLoading->isHidden());
    EXPECT_EQ(demo.backend().count("GET", "/pessoa/pesquisa/777"), 1u);
    EXPECT_EQ(demo.backend().count("GET", carencia), 1u);
    EXPECT_EQ(demo.backend().count("GET", servicos), 1u);
    // The label shows the released waiting-period text.
    EXPECT_EQ(obito->LabelInformacaoCarencia->text(), QStringLiteral("CARÊNCIA DE 90 DIAS"));
    TMemTable &itens = form->FormItens->DataSetSubCadastro();
    ASSERT_TRUE(itens.Active());
    // The single service in the reply became one item in the items table.
    EXPECT_EQ(itens.RecordCount(), 1);
}

TEST_F(OrdemServicoAcoesTest, TheChangeOfHolderWindowOfAClosingShowsOverTheWaitOverlay)
{
    // The deceased is reported as the contract's holder with two active dependants, so the closing
    // asks for a new holder.
    demo.backend().on("GET",
                      "/dependente-contrato/is-titular/5000000009",
                      FakeReply::json(R"({"idContratoTitular":77,"isFalecidoTitular":true,)"
                                      R"("quantidadeDependentesAtivos":2})"));
    // The contract read that names the current holder.
    demo.backend().on(
        "GET",
        "/contrato/pesquisa/77",
        FakeReply::json(R"({"id":77,"codigo":1234,"titular":"ROBERTO","idTitular":5000000009})"));
    int vistas = 0;
    bool sobOverlay = false;
    QTimer fecharJanela;
    QPointer<QWidget> vista;
    // Closes each holder window as soon as it is hosted, without choosing anyone.
    QObject::connect(&fecharJanela, &QTimer::timeout, [&vista, &vistas, &sobOverlay] {
        // A closed window lingers until its container has returned: each is counted once.
        auto *view = viewHospedada<TFormViewAtualizacaoTitular>();
        if (view && view != vista) {
            vista = view;
            ++vistas;
            // Records whether the wait overlay was up when the holder window was shown over it.
            sobOverlay = TFormContainer::ShowingWaitOverlay() != nullptr;
            view->ExecuteProcCloseForm();
        }
    });
    fecharJanela.start(5);
    // Three answers, used in the order the questions are asked.
    dialogs.answerQuestions({ kYes, kNo, kYes });
    const std::size_t antes = listagens();

    escolher(kOrdemLucia, QStringLiteral("Fechar O.S"));
    // Stopped once the action has ended, so it does not touch later windows.
    fecharJanela.stop();

    EXPECT_EQ(vistas, 1);
    EXPECT_TRUE(sobOverlay);
    // Closing the holder window without a choice ends in this error.
    EXPECT_EQ(dialogs.messageTexts().last(),
              QStringLiteral("ERROR:É necessário informar o novo titular para realizar o "
                             "fechamento da ordem de serviço."));
    // No closing was posted, yet the list was still searched once.
    EXPECT_EQ(demo.backend().count("POST", kFechamento), 0U);
    EXPECT_EQ(listagens(), antes + 1);
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
}

// One row of the cancellation table. mensagens is the full list of messages expected, in order.
struct CancelamentoCase
{
    // Used as the test's name by PrintTo and by the instantiation, so it must be unique and a
    // valid identifier.
    const char *name;
    std::int64_t idOrdemServico;
    // The justification typed; none closes the view without "Gravar".
    std::optional<QString> justificativa;
    // Queued in order. The first must exist, because the test reads front() to decide whether a
    // justification view was expected.
    std::vector<int> respostas;
    QStringList mensagens;
    // Posted with that justification and financial answer; nothing posted without a value.
    std::optional<bool> cancelarFinanceiro;
};

// gtest prints the case by its name instead of dumping its bytes.
void PrintTo(const CancelamentoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

// Order 43 has no contemFinanceiro, so its cases answer one question. Ana's order has payment
// lines, so her cases that reach the financial question answer two.
const CancelamentoCase kCancelamentoCases[] = {
    { "NoToTheQuestionAsksNothingMore", 43, QStringLiteral("X"), { kNo }, { kCancelar }, {} },
    { "AClosedJustificationIsNone",
      43,
      std::nullopt,
      { kYes },
      { kCancelar, kSemJustificativa },
      {} },
    { "BlanksLineBreaksAndControlCharactersAreNoJustification",
      kOrdemAna,
      QStringLiteral("  \n\t \x01 \n"),
      { kYes },
      { kCancelar, kSemJustificativa },
      {} },
    { "WithoutPaymentLinesTheFinancialQuestionIsNotAsked",
      43,
      QStringLiteral("  FALECIMENTO  "),
      { kYes },
      { kCancelar, kSucesso },
      false },
    { "PaymentLinesGoWhenTheUserSaysSo",
      kOrdemAna,
      QStringLiteral("ERRO DE DIGITAÇÃO\nREFEITA"),
      { kYes, kYes },
      { kCancelar, kFinanceiro, kSucesso },
      true },
    { "PaymentLinesStayOtherwise",
      kOrdemAna,
      QStringLiteral("CLIENTE DESISTIU"),
      { kYes, kNo },
      { kCancelar, kFinanceiro, kSucesso },
      false },
};

// Runs the fixture with each cancellation case as its parameter.
class OrdemServicoCancelamentoTest : public OrdemServicoAcoesTest,
                                     public ::testing::WithParamInterface<CancelamentoCase>
{
};

TEST_P(OrdemServicoCancelamentoTest, PostsTheJustificationAsTypedOnlyWhenThereIsOne)
{
    const CancelamentoCase &caso = GetParam();
    // Any cancellation that is posted gets an empty JSON object as its answer.
    demo.backend().on("POST", kCancelamento, FakeReply::json("{}"));
    // The justification view is answered for every case. A case with no text closes the view
    // instead.
    justificarCom(caso.justificativa);
    const std::size_t antes = listagens();
    for (int resposta : caso.respostas)
        dialogs.answerQuestion(resposta);

    escolher(caso.idOrdemServico, QStringLiteral("Cancelar O.S"));

    EXPECT_EQ(dialogs.messageTexts(), caso.mensagens);
    // A justification view is hosted only when the first answer is yes. For example, the kNo case
    // expects 0 views.
    EXPECT_EQ(justificativasPedidas, caso.respostas.front() == kYes ? 1 : 0);
    const auto post = demo.backend().last("POST", kCancelamento);
    // A post exists exactly when the case gives cancelarFinanceiro a value.
    EXPECT_EQ(post.has_value(), caso.cancelarFinanceiro.has_value());
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
    if (!post || !caso.cancelarFinanceiro)
        return;
    const QJsonObject corpo = objectOf(post->body);
    EXPECT_EQ(corpo.value("idOrdemServico").toInteger(), caso.idOrdemServico);
    // Compared exactly, so "  FALECIMENTO  " must arrive with its spaces and the line break in
    // Ana's text must survive.
    EXPECT_EQ(corpo.value("justificativa").toString(), *caso.justificativa);
    EXPECT_EQ(corpo.value("cancelarFinanceiro").toBool(), *caso.cancelarFinanceiro);
    // A completed cancellation searches the list once more.
    EXPECT_EQ(listagens(), antes + 1);
}

// Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Justificativa,
                         OrdemServicoCancelamentoTest,
                         ::testing::ValuesIn(kCancelamentoCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The clerk of the seed, who is no administrator: each window's own permissions apply.
class OrdemServicoAcoesAtendenteTest : public OrdemServicoAcoesTest
{
protected:
    // The clerk's login is set in the constructor, before SetUp runs.
    OrdemServicoAcoesAtendenteTest()
    {
        m_login = QStringLiteral("atendente");
        m_senha = QStringLiteral("atendente1234");
    }
};

// The justification view asks for the clerk's permissions on its own class: a clerk who may not
// move there is refused at its "Gravar", the view closed without a justification cancels
// nothing.
TEST_F(OrdemServicoAcoesAtendenteTest, AClerkRefusedTheJustificationsGravarCancelsNothing)
{
    // Every class gets full rights except the justification view, which is refused movimentar.
    demo.backend().on("GET", "/form-permission", [](const RecordedRequest &ARequest) {
        const bool justificativa
            = ARequest.param("form-class") == "TFormSubViewJustificativaCancelamentoOrdemServico";
        return FakeReply::json(
            std::string(R"({"id":0,"inserir":true,"editar":true,"remover":true,"movimentar":)")
            + (justificativa ? "false" : "true")
            + R"(,"visualizar":true,"permissaoExtra1":true,"permissaoExtra2":true,)"
              R"("permissaoExtra3":true})");
    });
    demo.backend().on("POST", kCancelamento, FakeReply::json("{}"));
    QPointer<QWidget> respondida;
    QTimer pessoa;
    // Presses Gravar, which is refused, then closes the view, so the cancellation meets no
    // justification.
    QObject::connect(&pessoa, &QTimer::timeout, [&respondida] {
        auto *view = viewHospedada<TFormSubViewJustificativaCancelamentoOrdemServico>();
        if (!view || view == respondida)
            return;
        respondida = view;
        view->MemoJustificativa->setText(QStringLiteral("FALECIMENTO"));
        view->RectangleGravar->click();
        view->SpeedButtonClose->click();
    });
    pessoa.start(5);
    dialogs.answerQuestion(kYes);

    escolher(43, QStringLiteral("Cancelar O.S"));
    pessoa.stop();

    // The question, then the permission refusal, then the missing-justification error.
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kCancelar,
                             QStringLiteral("WARNING:Seu usuário não possui permissão neste "
                                            "recurso."),
                             kSemJustificativa }));
    EXPECT_EQ(demo.backend().count("POST", kCancelamento), 0u);
    // The last permission query was for the justification view's own class.
    const auto permissao = demo.backend().last("GET", "/form-permission");
    ASSERT_TRUE(permissao);
    EXPECT_EQ(permissao->param("form-class"), "TFormSubViewJustificativaCancelamentoOrdemServico");
}

// One row of the clerk-permission table.
struct PermissaoJustificativaCase
{
    const char *name;
    // The back end's answer for the justification's own class.
    FakeReply permissao;
    QStringList mensagens;
    // Whether exactly one cancellation is expected to be posted.
    bool cancela;
};

void PrintTo(const PermissaoJustificativaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

// The first case allows only movimentar, which is enough to cancel. The second, an empty 304
// reply, counts as no permission: the view closes and the missing-justification error follows.
const PermissaoJustificativaCase kPermissaoJustificativaCases[] = {
    { "AllowedToMoveCancels",
      FakeReply::json(R"({"id":0,"inserir":false,"editar":false,"remover":false,)"
                      R"("movimentar":true,"visualizar":false,"permissaoExtra1":false,)"
                      R"("permissaoExtra2":false,"permissaoExtra3":false})"),
      { kCancelar, kSucesso },
      true },
    { "WithoutAnyPermissionTheViewClosesAndNothingIsCancelled",
      FakeReply::empty(304),
      { kCancelar,
        QStringLiteral("WARNING:Seu usuário não possui permissão de acesso\r\nneste formulário "
                       "(JUSTIFICATIVA)."),
        kSemJustificativa },
      false },
};

// The clerk's fixture, run with each permission case.
class OrdemServicoPermissaoJustificativaTest
    : public OrdemServicoAcoesAtendenteTest,
      public ::testing::WithParamInterface<PermissaoJustificativaCase>
{
};

// A clerk allowed the justification cancels through the row menu as the administrator does; one
// the back end gives no permission there meets the refusal once and cancels nothing.
TEST_P(OrdemServicoPermissaoJustificativaTest, TheJustificationFollowsTheClerksOwnPermission)
{
    const PermissaoJustificativaCase &caso = GetParam();
    // The case is captured by value, so the handler keeps its reply after GetParam's reference
    // goes out of scope.
    demo.backend().on("GET", "/form-permission", [caso](const RecordedRequest &ARequest) {
        if (ARequest.param("form-class") == "TFormSubViewJustificativaCancelamentoOrdemServico")
            return caso.permissao;
        return FakeReply::json(
            R"({"id":0,"inserir":true,"editar":true,"remover":true,"movimentar":true,)"
            R"("visualizar":true,"permissaoExtra1":true,"permissaoExtra2":true,)"
            R"("permissaoExtra3":true})");
    });
    demo.backend().on("POST", kCancelamento, FakeReply::json("{}"));
    // The same text is typed in every case. It is posted only when the view's Gravar is allowed.
    justificarCom(QStringLiteral("FALECIMENTO"));
    dialogs.answerQuestion(kYes);

    escolher(43, QStringLiteral("Cancelar O.S"));

    EXPECT_EQ(dialogs.messageTexts(), caso.mensagens);
    // One post when allowed, none when refused.
    EXPECT_EQ(demo.backend().count("POST", kCancelamento), caso.cancela ? 1U : 0U);
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
    // When a cancellation was posted, it carries the typed text.
    if (const auto post = demo.backend().last("POST", kCancelamento))
        EXPECT_EQ(objectOf(post->body).value("justificativa").toString(),
                  QStringLiteral("FALECIMENTO"));
}

INSTANTIATE_TEST_SUITE_P(Atendente,
                         OrdemServicoPermissaoJustificativaTest,
                         ::testing::ValuesIn(kPermissaoJustificativaCases),
                         [](const auto &info) { return std::string(info.param.name); });

// One row of the print table.
struct ImpressaoCase
{
    const char *name;
    // The menu entry's text, given in UTF-8.
    const char *entrada;
    // The report's path below the report base address.
    const char *relatorio;
    // Not set by the print when none.
    std::optional<QString> mostrarServicos;
};

void PrintTo(const ImpressaoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

// Both contract entries share one report path and differ only in the mostrarServicos value they
// send.
const ImpressaoCase kImpressaoCases[] = {
    { "ServiceContract",
      "Contrato de Prestação de Serviço",
      "/ordem-servico/contrato-prestacao-servico",
      QStringLiteral("-1#-1") },
    { "ServiceContractWithoutTheServices",
      "Contrato de Prestação de Serviço (Ocultar Serviços)",
      "/ordem-servico/contrato-prestacao-servico",
      QStringLiteral("0#0") },
    { "ClinicalServiceAuthorisation",
      "Autorização de Serviço Clínico",
      "/ordem-servico/autorizacao-servico-clinico",
      std::nullopt },
};

class OrdemServicoImpressaoTest : public OrdemServicoAcoesTest,
                                  public ::testing::WithParamInterface<ImpressaoCase>
{
};

TEST_P(OrdemServicoImpressaoTest, PrintsTheRowsOrderWithoutAsking)
{
    const ImpressaoCase &caso = GetParam();
    // The report base address of this window's connection is the back end's root.
    FakeReply pdf = FakeReply::text("%PDF-1.4\n%%EOF\n");
    pdf.contentType = "application/pdf";
    demo.backend().on("GET", caso.relatorio, pdf);

    // The entry text is converted from UTF-8 so the accented labels match the buttons.
    escolher(kOrdemAna, QString::fromUtf8(caso.entrada));

    const auto pedido = demo.backend().last("GET", caso.relatorio);
    ASSERT_TRUE(pedido);
    // The report's filter travels as the GET body in JSON.
    const QJsonObject filtro = objectOf(pedido->body);
    // The id goes as a string, written on both sides of '#'.
    EXPECT_EQ(filtro.value("idOrdemServico").toString(), QStringLiteral("5000000042#5000000042"));
    if (caso.mostrarServicos) {
        EXPECT_EQ(filtro.value("mostrarServicos").toString(), *caso.mostrarServicos);
    }
    // Exactly one URL is opened and exactly one success message is shown, with no question asked.
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().first().startsWith(QStringLiteral("SUCCESSO relatório")));
}

// Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Impressao,
                         OrdemServicoImpressaoTest,
                         ::testing::ValuesIn(kImpressaoCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OrdemServicoAcoesTest, OnlyACancelledOrderIsDuplicated)
{
    // Ana's order is open, so duplicating it is refused with no question.
    escolher(kOrdemAna, QStringLiteral("Duplicar O.S"));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "ERROR:É necessário que a ordem de serviço esteja cancelada para "
                            "realizar a operação." });
    EXPECT_FALSE(recordTabActive());
    // Refused duplication leaves the list showing and duplicate mode off.
    EXPECT_FALSE(form->DuplicarOrdemServico());

    dialogs.clearMessages();
    // No to the duplication question, so nothing opens.
    dialogs.answerQuestion(kNo);
    escolher(43, QStringLiteral("Duplicar O.S"));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "QUESTION:Deseja realizar a duplicação da O.S?" });
    EXPECT_FALSE(recordTabActive());
    EXPECT_FALSE(form->DuplicarOrdemServico());

    // Opening needs the edit permission.
    form->FPermissionEditar = false;
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    escolher(43, QStringLiteral("Duplicar O.S"));
    // The question plus a second message, because opening needs the edit permission.
    EXPECT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_FALSE(recordTabActive());
    EXPECT_FALSE(form->DuplicarOrdemServico());
    // The edit permission is restored for the rest of the test.
    form->FPermissionEditar = true;

    // Returning to the list unsaved leaves duplicate mode: the order opens read-only again.
    semearOrdemCancelada();
    // Yes to duplicating; the seeded order 43 now opens as a duplicate.
    dialogs.answerQuestion(kYes);
    escolher(43, QStringLiteral("Duplicar O.S"));
    ASSERT_TRUE(recordTabActive());
    ASSERT_TRUE(form->DuplicarOrdemServico());
    // No to every question asked on the way back to the list.
    dialogs.answerAllQuestions(kNo);
    form->SpeedButtonRetornar->click();
    waitIdle();
    EXPECT_FALSE(recordTabActive());
    EXPECT_FALSE(form->DuplicarOrdemServico());
    // Reopening order 43 by editing its row shows it read-only again.
    linha(43)->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    EXPECT_FALSE(form->EditPessoaContratante->isEnabled());
    EXPECT_EQ(form->EditID->text(), QStringLiteral("43"));
}

// The rows of a list as they travel: the array inside its wrapper.
QJsonArray listaDe(const QJsonObject &AObject, const char *AMember)
{
    // A member missing at any level gives an empty array, so the size checks fail instead of
    // crashing.
    return AObject.value(QLatin1String(AMember))
        .toObject()
        .value(QStringLiteral("listHelper"))
        .toArray();
}

TEST_F(OrdemServicoAcoesTest, ACancelledOrderIsSavedAgainAsANewOpenOrderWhichIsThenShown)
{
    // Seeds order 43 with one block and one item for the duplicate to copy.
    semearOrdemCancelada();
    dialogs.answerQuestion(kYes);

    escolher(43, QStringLiteral("Duplicar O.S"));

    ASSERT_TRUE(recordTabActive());
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "QUESTION:Deseja realizar a duplicação da O.S?" });
    // In duplicate mode the fields are editable again. Status reads ABERTA, the id is empty, the
    // date is today's, and the justification is hidden and empty.
    EXPECT_TRUE(form->DuplicarOrdemServico());
    EXPECT_TRUE(form->EditPessoaContratante->isEnabled());
    EXPECT_EQ(form->EditListaStatus->text(), QStringLiteral("ABERTA"));
    EXPECT_TRUE(form->EditID->text().isEmpty());
    EXPECT_EQ(form->DateEditData->date(), Date());
    EXPECT_TRUE(form->MemoJustificativaCancelamento->isHidden());
    EXPECT_TRUE(form->MemoJustificativaCancelamento->text().isEmpty());
    // The services block has lost its id as well.
    EXPECT_TRUE(form->FormServicos->EditID->text().isEmpty());

    dialogs.clearMessages();
    // No to every question asked while saving.
    dialogs.answerAllQuestions(kNo);
    form->SpeedButtonSalvar->click();
    waitIdle();

    // The save's body: the order with its blocks and items nested in listHelper wrappers.
    const QJsonObject corpo = lastPost();
    // The default of -1 tells a missing id apart from the 0 that marks a new record.
    EXPECT_EQ(corpo.value("id").toInteger(-1), 0);
    // The posted status differs from the seeded value 8603.
    EXPECT_EQ(corpo.value("listaStatus").toInteger(), 8601);
    EXPECT_EQ(corpo.value("idPessoaContratante").toInteger(), 3);
    EXPECT_EQ(corpo.value("inspecaoExterna").toString(), QStringLiteral("URNA LACRADA"));
    EXPECT_EQ(corpo.value("justificativaCancelamento").toString(), QString());
    // The first ten characters of the date equal today's ISO date.
    EXPECT_EQ(corpo.value("data").toString().left(10),
              DateTimeToQDateTime(Date()).date().toString(Qt::ISODate));
    const QJsonArray blocos = listaDe(corpo, "servicoOrdemServicos");
    ASSERT_EQ(blocos.size(), 1);
    // The block's own id and its link to the order are both 0, so the back end creates new ones.
    EXPECT_EQ(blocos.at(0).toObject().value("id").toInteger(-1), 0);
    EXPECT_EQ(blocos.at(0).toObject().value("idOrdemServico").toInteger(-1), 0);
    const QJsonArray itens = listaDe(blocos.at(0).toObject(), "itemOrdemServicos");
    ASSERT_EQ(itens.size(), 1);
    // The item gives up its ids but keeps idServico 403.
    EXPECT_EQ(itens.at(0).toObject().value("id").toInteger(-1), 0);
    EXPECT_EQ(itens.at(0).toObject().value("idServicoOrdemServico").toInteger(-1), 0);
    EXPECT_EQ(itens.at(0).toObject().value("idServico").toInteger(), 403);

    // The id the save gave the new order, above any id seeded here.
    const std::int64_t novo = form->EditID->text().toLongLong();
    EXPECT_GT(novo, 71);
    // After the save, duplicate mode is off and the new order stays open under its own id.
    EXPECT_FALSE(form->DuplicarOrdemServico());
    EXPECT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditListaStatus->text(), QStringLiteral("ABERTA"));
    EXPECT_EQ(form->IdRegistro(), novo);
    // The stored original keeps its status, and item 71 still points at block 61.
    const auto original = demo.store().find(QStringLiteral("/ordem-servico"), 43);
    ASSERT_TRUE(original);
    EXPECT_EQ(original->value("listaStatus").toInteger(), 8603);
    EXPECT_EQ(demo.store()
                  .find(QStringLiteral("/item-ordem-servico"), 71)
                  ->value("idServicoOrdemServico")
                  .toInteger(),
              61);
}

// The duplicate's death record is the same record with its ids given up: a place of death
// corrected in it before the save is what the new order stores.
TEST_F(OrdemServicoAcoesTest, ADuplicatesCorrectedDeathRecordIsSavedAsCorrected)
{
    semearOrdemCancelada();
    // A stored death record for order 43, with a place of death to be corrected.
    demo.store().seed(QStringLiteral("/obito-ordem-servico"),
                      QJsonArray { QJsonObject { { "id", 81 },
                                                 { "idOrdemServico", 43 },
                                                 { "idPessoaFalecido", 1570 },
                                                 { "dataObito", "2026-11-01T00:00:00.000Z" },
                                                 { "localObito", "HOSPITAL" } } });
    dialogs.answerQuestion(kYes);
    escolher(43, QStringLiteral("Duplicar O.S"));
    ASSERT_TRUE(form->DuplicarOrdemServico());
    // Waits until no background thread is running, so the death record has loaded before its field
    // is read.
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    ASSERT_EQ(form->FormObito->EditLocalObito->text(), QStringLiteral("HOSPITAL"));
    // Corrects the place of death before saving.
    form->FormObito->EditLocalObito->setText(QStringLiteral("RESIDENCIA"));

    dialogs.clearMessages();
    dialogs.answerAllQuestions(kNo);
    form->SpeedButtonSalvar->click();
    waitIdle();

    const QJsonArray obitos = listaDe(lastPost(), "obitoOrdemServicos");
    // On failure, the messages shown are printed to explain why there is no death record.
    ASSERT_EQ(obitos.size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
    // The death record is posted as new (id 0), keeping its deceased and carrying the correction.
    EXPECT_EQ(obitos.at(0).toObject().value("id").toInteger(-1), 0);
    EXPECT_EQ(obitos.at(0).toObject().value("idPessoaFalecido").toInteger(), 1570);
    EXPECT_EQ(obitos.at(0).toObject().value("localObito").toString(), QStringLiteral("RESIDENCIA"));
    // Opened again, the new order shows the correction.
    EXPECT_EQ(form->FormObito->EditLocalObito->text(), QStringLiteral("RESIDENCIA"));
    // The stored record 81 still holds its old place of death.
    EXPECT_EQ(demo.store()
                  .find(QStringLiteral("/obito-ordem-servico"), 81)
                  ->value("localObito")
                  .toString(),
              QStringLiteral("HOSPITAL"));
}

TEST_F(OrdemServicoAcoesTest, ADuplicateWhoseSaveReplyIsUnreadableIsStoredOnce)
{
    semearOrdemCancelada();
    // The back end stores the order but answers a text the client cannot read.
    demo.backend().on("POST", "/ordem-servico/complex", [this](const RecordedRequest &ARequest) {
        demo.store().answer(ARequest);
        return FakeReply::text("OK");
    });
    // Counts stored orders whose id is none of 43, 8700 and 8750, that is, the copies made by this
    // test.
    const auto novas = [this] {
        int count = 0;
        for (const QJsonValue &value : demo.store().rows(QStringLiteral("/ordem-servico"))) {
            const qint64 id = value.toObject().value("id").toInteger();
            count += id != 43 && id != 8700 && id != 8750 ? 1 : 0;
        }
        return count;
    };
    dialogs.answerQuestion(kYes);
    escolher(43, QStringLiteral("Duplicar O.S"));
    ASSERT_TRUE(recordTabActive());
    ASSERT_TRUE(form->DuplicarOrdemServico());

    dialogs.clearMessages();
    dialogs.answerAllQuestions(kNo);
    const std::size_t antes = listagens();
    form->SpeedButtonSalvar->click();
    waitIdle();

    // The first message says the record was sent but the reply could not be read.
    EXPECT_EQ(dialogs.messageTexts().value(0),
              QStringLiteral(
                  "WARNING:O registro foi enviado, mas a resposta do servidor não pôde ser lida."));
    // Exactly one copy was stored.
    EXPECT_EQ(novas(), 1);
    // The form leaves the copy whose id is unknown for the list, searched again.
    EXPECT_FALSE(recordTabActive());
    // The list was searched once more.
    EXPECT_EQ(listagens(), antes + 1);
    EXPECT_FALSE(form->DuplicarOrdemServico());
    EXPECT_TRUE(form->EditID->text().isEmpty());

    // A second save has nothing left to post.
    form->SpeedButtonSalvar->click();
    waitIdle();
    // Still one post and one copy: the second save sent nothing.
    EXPECT_EQ(demo.backend().count("POST", "/ordem-servico/complex"), 1U);
    EXPECT_EQ(novas(), 1);
    // The original order keeps its seeded status.
    EXPECT_EQ(
        demo.store().find(QStringLiteral("/ordem-servico"), 43)->value("listaStatus").toInteger(),
        8603);
}

TEST_F(OrdemServicoAcoesTest, TheElectronicChargesOfTheRowsOrderAreShown)
{
    // One stored charge for Ana's order, which the charges view should list.
    demo.store().seed(QStringLiteral("/cobranca-eletronica"),
                      QJsonArray { QJsonObject { { "id", 1401 },
                                                 { "idOrdemServico", qint64(kOrdemAna) },
                                                 { "linkBoleto", "https://boleto/1401" },
                                                 { "valor", 250 } } });
    int vistas = 0;
    qsizetype listadas = 0;
    QPointer<QWidget> vista;
    QElapsedTimer desde;
    QTimer fechar;
    // Polls for the charges view and closes it once it has been judged.
    QObject::connect(&fechar, &QTimer::timeout, [&] {
        // Closed once the charge is listed, or after a bound when it never is.
        auto *view = viewHospedada<TFormSubViewCobrancaEletronica>();
        if (!view || view == vista)
            return;
        // The clock starts at the first sighting of the view.
        if (!desde.isValid())
            desde.start();
        // Each listed charge is a frame adapter inside the scroll box.
        const qsizetype linhas
            = view->VertScrollBoxDados->findChildren<TFrameBaseAdapter *>().size();
        // Waits up to 5000 ms for a row to appear before closing the view with whatever it shows.
        if (linhas == 0 && desde.elapsed() < 5000)
            return;
        vista = view;
        ++vistas;
        listadas = linhas;
        view->SpeedButtonClose->click();
    });
    fechar.start(5);

    escolher(kOrdemAna, QStringLiteral("Visualizar Boletos"));
    fechar.stop();

    // One view, one charge listed, one read for Ana's 64-bit id, and no message at all.
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(listadas, 1);
    EXPECT_EQ(demo.backend().count("GET", "/cobranca-eletronica/ordem-servico/5000000042"), 1U);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// Lucia's order is cancelled after her death made another member the contract's holder: the
// kinship that member had before and the member travel with the cancellation, beside the deceased.
TEST_F(OrdemServicoAcoesTest, ACancellationSendsTheHolderWhoReplacedTheDeceasedAndTheKinship)
{
    constexpr std::int64_t kTitularAtual = 5000000005;
    // The current holder who replaced the deceased.
    demo.backend().on("GET",
                      "/pessoa/titular-atual/5000000009",
                      FakeReply::json(R"({"true":{"id":5000000005,"nome":"CARLOS LIMA"}})"));
    demo.backend().on("POST", kCancelamento, FakeReply::json("{}"));
    justificarCom(QStringLiteral("LANÇADA EM DUPLICIDADE"));
    int vistas = 0;
    QPointer<QWidget> vista;
    QTimer parentesco;
    // Answers the kinship view by setting listaParentesco to "2" and pressing Gravar.
    QObject::connect(&parentesco, &QTimer::timeout, [&vista, &vistas] {
        auto *view = viewHospedada<TFormSubViewAtualizarParentescoTitular>();
        if (!view || view == vista)
            return;
        vista = view;
        ++vistas;
        view->Presenter()
            .FindItemControl(view->EditListaParentesco->objectName())
            ->SetValueControl(QStringLiteral("2"));
        view->RectangleGravar->click();
    });
    parentesco.start(5);
    // Yes to cancelling; the justification timer supplies the text.
    dialogs.answerQuestion(kYes);

    escolher(kOrdemLucia, QStringLiteral("Cancelar O.S"));
    parentesco.stop();

    // The kinship view came up exactly once, and the cancellation succeeded.
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kCancelar, kSucesso }));
    const auto post = demo.backend().last("POST", kCancelamento);
    ASSERT_TRUE(post);
    const QJsonObject corpo = objectOf(post->body);
    EXPECT_EQ(corpo.value("idOrdemServico").toInteger(), kOrdemLucia);
    // The body carries the deceased, the holder read for him, and the kinship chosen.
    EXPECT_EQ(corpo.value("idPessoaTitularFalecido").toInteger(), kFalecido);
    EXPECT_EQ(corpo.value("idPessoaTitularAnterior").toInteger(), kTitularAtual);
    EXPECT_EQ(corpo.value("listaParentesco").toInteger(), 2);
}

// The holder who replaced the deceased could not be read: the cancellation must not go as though
// nobody had, which would leave that member the holder with no kinship restored.
TEST_F(OrdemServicoAcoesTest, ACancellationWhoseCurrentHolderCannotBeReadSendsNothing)
{
    // The current-holder read fails with status 500 and an ERROR text.
    demo.backend().on("GET",
                      "/pessoa/titular-atual/5000000009",
                      FakeReply::text("ERROR:Falha ao consultar o titular.", 500));
    demo.backend().on("POST", kCancelamento, FakeReply::json("{}"));
    justificarCom(QStringLiteral("LANÇADA EM DUPLICIDADE"));
    dialogs.answerQuestion(kYes);

    escolher(kOrdemLucia, QStringLiteral("Cancelar O.S"));

    // The back end's error text is shown after the question.
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kCancelar, QStringLiteral("ERROR:Falha ao consultar o titular.") }));
    // No cancellation was posted, and no overlay remains.
    EXPECT_EQ(demo.backend().count("POST", kCancelamento), 0U);
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
}

// Closing, cancelling and printing order 43, each answered by a back end that fails: the request
// goes once, the clerk is told in the system's own Portuguese (never an HTML page, a JSON body or
// a library's English), and nothing reads as a success.
struct AcaoFalhaCase
{
    const char *name;
    const char *metodo;
    const char *caminho;
    const char *entrada;
    std::vector<int> respostas;
    // A function, called by each test, that builds that test's reply.
    FakeReply (*resposta)();
    const char *told; // the start of what the clerk is told of the failure
};

void PrintTo(const AcaoFalhaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

// A 502 answered with an HTML page instead of the system's text.
FakeReply paginaDeErro()
{
    // The HTML body carries "Bad Gateway", which the failure test forbids in anything shown to the
    // clerk.
    FakeReply reply = FakeReply::text("<html><body><h1>502 Bad Gateway</h1></body></html>", 502);
    reply.contentType = "text/html";
    return reply;
}

// A reply whose connection is dropped instead of answered.
FakeReply conexaoCaida()
{
    FakeReply reply;
    reply.dropConnection = true;
    return reply;
}

// Closings answer yes and no, cancellations yes, and the print asks nothing. Every case acts on
// order 43.
const AcaoFalhaCase kAcaoFalhaCases[] = {
    { "ClosingAnsweredByAnHtmlPage",
      "POST",
      kFechamento,
      "Fechar O.S",
      { kYes, kNo },
      &paginaDeErro,
      "ERROR:" },
    { "ClosingWhoseConnectionDropped",
      "POST",
      kFechamento,
      "Fechar O.S",
      { kYes, kNo },
      &conexaoCaida,
      "WARNING:O servidor não respondeu a tempo" },
    { "CancellingAnsweredByAnHtmlPage",
      "POST",
      kCancelamento,
      "Cancelar O.S",
      { kYes },
      &paginaDeErro,
      "ERROR:" },
    { "CancellingWhoseConnectionDropped",
      "POST",
      kCancelamento,
      "Cancelar O.S",
      { kYes },
      &conexaoCaida,
      "WARNING:O servidor não respondeu a tempo" },
    { "PrintAnsweredByAnHtmlPage",
      "GET",
      "/ordem-servico/autorizacao-servico-clinico",
      "Autorização de Serviço Clínico",
      {},
      &paginaDeErro,
      "ERROR:" },
};

// Runs the fixture with each failure case as its parameter.
class OrdemServicoAcaoFalhaTest : public OrdemServicoAcoesTest,
                                  public ::testing::WithParamInterface<AcaoFalhaCase>
{
};

TEST_P(OrdemServicoAcaoFalhaTest, IsSentOnceAndToldInTheSystemsOwnTextNeverAsASuccess)
{
    const AcaoFalhaCase &c = GetParam();
    // The reply is built afresh from the case's function for this test.
    demo.backend().on(c.metodo, c.caminho, c.resposta());
    // Answered in every case but only used by the cancellations.
    justificarCom(QStringLiteral("LANÇADA EM DUPLICIDADE"));
    for (const int resposta : c.respostas)
        dialogs.answerQuestion(resposta);

    escolher(43, QString::fromUtf8(c.entrada));

    // The failing request was sent exactly once.
    EXPECT_EQ(demo.backend().count(c.metodo, c.caminho), 1u);
    QStringList contados;
    // Collects every non-question message, cut before "IDU:". When that marker is absent, indexOf
    // gives -1 and left(-1) keeps the whole text.
    for (const QString &texto : dialogs.messageTexts())
        if (!texto.startsWith(QStringLiteral("QUESTION:")))
            contados << texto.left(texto.indexOf(QStringLiteral("IDU:")));
    // Exactly one thing is told of the failure.
    ASSERT_EQ(contados.size(), 1) << contados.join(u'|').toStdString();
    const QString dito = contados.first();
    EXPECT_TRUE(dito.startsWith(QString::fromUtf8(c.told))) << dito.toStdString();
    // Nothing from HTML, JSON, a library's English or a success may appear in what the clerk is
    // told.
    for (const char *estranho : { "<", "{", "Internal Server Error", "Bad Gateway", "SUCCESS" })
        EXPECT_FALSE(dito.contains(QLatin1String(estranho))) << dito.toStdString();
    // The wait overlay is gone after the failure.
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
}

// Each failure case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Falhas,
                         OrdemServicoAcaoFalhaTest,
                         ::testing::ValuesIn(kAcaoFalhaCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace ordem_servico_acoes
