// Every action that posts, driven through its real window against the stand-in back end: its POST
// reaches the back end and the connection closes unanswered, then the clerk presses again.

#include "App.Adapter.Frame.Contrato.h"
#include "App.Adapter.Frame.MovimentacaoFinanceira.h"
#include "App.Adapter.Frame.OrdemServico.h"
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Adapter.Frame.RenegociacaoParcela.h"
#include "App.Adapter.Frame.StatusLogWebhook.h"
#include "App.Adapter.Frame.Titulo.h"
#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.Cadastro.RenegociacaoParcela.h"
#include "App.Form.Cadastro.Titulo.h"
#include "App.Form.LayoutMapfre.h"
#include "App.Lib.Contrato.Acoes.h"
#include "App.Presenter.AtualizacaoValores.h"
#include "App.Presenter.BaixaSimplificada.h"
#include "App.Presenter.CancelamentoFinanceiro.h"
#include "App.Presenter.EstornoMovimentacaoFinanceira.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Presenter.GeradorCobranca.h"
#include "App.Presenter.ParcelaBaixa.h"
#include "App.Presenter.RecebimentoContrato.h"
#include "App.Presenter.TransferenciaSaldo.h"
#include "Common.Dto.ParcelaBaixa.h"
#include "App.View.AlterarDataUltimaCobranca.h"
#include "App.View.AtualizacaoTitular.h"
#include "App.View.AtualizacaoValores.h"
#include "App.View.BaixaSimplificada.h"
#include "App.View.CancelamentoFinanceiro.h"
#include "App.View.GeradorCobranca.h"
#include "App.View.MovimentacaoFinanceira.h"
#include "App.View.ProcessamentoImportacao.h"
#include "App.View.RecebimentoContrato.h"
#include "App.View.ReprocessaParcelasWebhook.h"
#include "App.View.Sub.BaixaFinanceira.h"
#include "App.View.Sub.Contrato.AlterarMotivoEncerramento.h"
#include "App.View.Sub.EmissaoCartao.h"
#include "App.View.Sub.EstornoMovimentacaoFinanceira.h"
#include "App.View.Sub.OrdemServico.JustificativaCancelamento.h"
#include "App.View.Sub.TransferenciaSaldo.h"
#include "App.View.VinculacaoApiFinanceira.h"

#include "App.Adapter.Frame.AtualizacaoValores.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Message.Form.Alert.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "Common.Dto.Empresa.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Events.h"
#include "Label.h"
#include "Memo.h"
#include "RestRequest.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "DemoBackend.h"

#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/MenuPrintChoice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// The warning shown when a POST's connection closes unanswered. The tests compare it whole, with
// its "WARNING:" prefix, against dialogs.messageTexts().
const QString kSemResposta = QStringLiteral(
    "WARNING:O servidor não respondeu a tempo e não se sabe se a operação foi concluída.");

// The question asked before an action in doubt is repeated. ANome names the action and is
// substituted for %1, and the tests compare the whole resulting text.
QString duvidaSobre(const QString &ANome)
{
    return QStringLiteral("QUESTION:O servidor não respondeu a tempo à tentativa anterior e não se "
                          "sabe se ela foi concluída: %1.\r\nRepetida, a operação pode ser feita "
                          "duas vezes. Deseja repetir mesmo assim?")
        .arg(ANome);
}

// The warning shown when reading back proves the earlier attempt done. After it, the tests expect
// the POST count to stay unchanged.
QString feita(const QString &ANome)
{
    return QStringLiteral("WARNING:A tentativa anterior foi concluída: %1.\r\nNada foi enviado "
                          "novamente.")
        .arg(ANome);
}

// What the second press learns from reading back what the action acts on.
enum class TReleitura {
    Nenhuma, // nothing to read: the clerk is asked
    DizSeFoiFeita, // done: told, nothing sent; not done: sent without a question
    SoSeFoiFeita, // done: told, nothing sent; otherwise the clerk is asked
};

// Declared ahead so that the callbacks of TAcaoCortada can take the fixture by reference.
class AcaoSemRespostaNaJanelaTest;

// One action that posts: the POST it sends, what names its doubt, how its window is opened and
// made ready, and one press of it (the clerk answering "Sim" to its own questions, but for prints
// and the questions the row answers otherwise).
struct TAcaoCortada
{
    // Used as the gtest name suffix by every instantiation and as the key that acao() and
    // kCaminhosQuePostam look rows up by. It must therefore be unique among the rows and usable as
    // a test name.
    const char *name;
    // The path whose POSTs cortar() intercepts and posts() counts. The redirect test also sends it
    // as the Location header.
    std::string caminho;
    // Substituted into duvidaSobre and feita. Messages are compared whole, so it must match,
    // character for character, the words the client puts there.
    const char *nome;
    // Chooses which outcome the tests expect from the second press: a question, a "done" warning,
    // or a silent resend.
    TReleitura releitura;
    // Run once in SetUp, followed by concluir(), so the window is open and idle before the test's
    // first press.
    std::function<void(AcaoSemRespostaNaJanelaTest &)> abrir;
    // Runs one press. It is called through the fixture's pressionar(), which waits with concluir()
    // afterwards, so the press may return with workers still running.
    std::function<void(AcaoSemRespostaNaJanelaTest &)> pressionar;
    // The answer to one of the action's own questions, or 0 for "Sim".
    std::function<int(const QString &)> responder = {};
};

// Found by gtest for parameter values, so a failure report shows the row's name instead of the
// struct's bytes.
void PrintTo(const TAcaoCortada &row, std::ostream *out)
{
    *out << row.name;
}

// The main window for the demo user against the stand-in back end served from the seed; the
// questions answered as a row says, the doubt as the test says.
class AcaoSemRespostaNaJanelaTest : public ::testing::TestWithParam<TAcaoCortada>
{
public:
    // Order matters here. Login and company id come before the main window, and both the answer
    // script and the alert timer are installed before abrir runs, so any question or alert raised
    // while opening is already handled.
    void SetUp() override
    {
        // The earlier handler is kept so that TearDown can restore it as its last step.
        m_previousHandler = SetApplicationExceptionHandler(
            [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
        // The demo user's password is passed through DigestSenha before Logar, as the connection
        // receives it.
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
        // principal owns the main window and is reset in TearDown only after the row's window, the
        // application instance and the pending deletions are gone.
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->resize(1366, 768);
        principal->show();
        // Each message gets its answer from this function. Non-questions get 0. The doubt question
        // gets respostaDuvida. Then the row's responder is consulted. After that, questions about
        // printing get kNo and every other question gets kYes.
        dialogs.onMessage([this](const TMessageRequest &AMessage) {
            if (AMessage.Kind != TMessageType::mtQuestion)
                return 0;
            // The first 60 characters of duvidaSobre(QString()) lie before the %1 placeholder, so
            // this prefix recognises the doubt for any action, whatever its name.
            if (AMessage.Message.startsWith(duvidaSobre(QString()).left(60)))
                return respostaDuvida;
            // A responder that returns 0 leaves the question to the default answers below, so a
            // row only has to name the questions it answers differently.
            if (GetParam().responder)
                if (const int resposta = GetParam().responder(AMessage.Message))
                    return resposta;
            // A question counts as being about printing if "imprimir" or "impressão" appears
            // anywhere in it.
            const bool impressao = AMessage.Message.contains(QStringLiteral("imprimir"))
                || AMessage.Message.contains(QStringLiteral("impressão"));
            return impressao ? kNo : kYes;
        });
        // The hosted dialogs and the contract warnings are played as they show.
        QObject::connect(&m_passos, &QTimer::timeout, [this] { passoHospedado(); });
        // Every 10 ms, passoHospedado closes one alert or plays one pending view. The timeouts
        // fire whenever events are processed, for example inside concluir().
        m_passos.start(10);
        // The row opens and prepares its window, then concluir() lets everything it started finish
        // before the test body presses.
        GetParam().abrir(*this);
        concluir();
    }
    // Workers are waited out first. Then the timer stops, the row's window is deleted before the
    // application instance is reset, deferred deletions are flushed before the main window goes,
    // and the exception handler is restored last.
    void TearDown() override
    {
        concluir();
        m_passos.stop();
        janela.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
        SetApplicationExceptionHandler(m_previousHandler);
    }

    // The first POSTs of the row's path reach the back end, which acts on them (AAge) or not,
    // and get no reply: the connection closes. Later ones are answered as the stand-in answers.
    void cortar(bool AAge, int AVezes = 1)
    {
        // The count of POSTs still to cut, shared by every call of the handler the back end keeps,
        // hence a shared_ptr. It is atomic so that requests handled at the same time each take a
        // distinct value.
        auto restantes = std::make_shared<std::atomic<int>>(AVezes);
        demo.backend().on(
            "POST", GetParam().caminho, [this, AAge, restantes](const RecordedRequest &ARequest) {
                // fetch_sub returns the value from before the decrement. With AVezes = 1, the
                // first POST sees 1 and is cut, while the second sees 0 and is answered as the
                // demo answers it. If the demo has no answer, the reply is a 404.
                if (restantes->fetch_sub(1) <= 0)
                    return demo.answer(ARequest).value_or(FakeReply::empty(404));
                // The demo applies the request to its data but its reply is discarded. The back
                // end has therefore acted while the client hears nothing.
                if (AAge)
                    demo.answer(ARequest);
                FakeReply reply;
                // An empty reply with dropConnection set makes the connection close with no
                // response.
                reply.dropConnection = true;
                return reply;
            });
    }
    // Counts every POST recorded on the row's path, whether it was cut, answered or redirected.
    std::size_t posts() { return demo.backend().count("POST", GetParam().caminho); }
    void pressionar()
    {
        GetParam().pressionar(*this);
        concluir();
    }
    // Until no worker runs and what they queued, and the windows they let go, has been handled.
    static void concluir()
    {
        // waitIdle can leave windows waiting for deletion. Events are processed and deletions
        // flushed after it, and the loop repeats while a worker is still running after these
        // steps.
        do {
            waitIdle();
            QCoreApplication::processEvents();
            FlushDeletes();
        } while (TUtils::RunningThreadCount() != 0);
    }

    // --- What the rows use ---------------------------------------------------------------

    template<class T>
    T *criar()
    {
        // The form's close procedure is replaced by a no-op. janela takes ownership, which deletes
        // any window that an earlier call created.
        auto *form = TFormBase::Create<T>();
        form->ProcCloseForm = [] {};
        janela.reset(form);
        return form;
    }
    template<class T>
    T *doMenu(const char *AClasse)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        // Opened through the application by class name, as from the menu. Once the workers settle,
        // the form is found again by that same name. A missing form fails the test but still
        // returns null to the caller.
        application.OpenForm(nullptr, QLatin1String(AClasse));
        concluir();
        auto *form = dynamic_cast<T *>(application.FormOpened(QLatin1String(AClasse)));
        EXPECT_NE(form, nullptr) << AClasse;
        return form;
    }
    template<class T>
    T *aberta() const
    {
        // Returns null when no window was created through criar or when the window is of another
        // type.
        return janela ? dynamic_cast<T *>(janela.get()) : nullptr;
    }
    template<class T>
    T *docada(const char *AClasse) const
    {
        return dynamic_cast<T *>(
            TApplicationZunta::GetInstance().FormOpened(QLatin1String(AClasse)));
    }
    template<class TPresenter>
    static void valor(TPresenter &APresenter, const char *AControl, const QString &AValue)
    {
        // The value is set through the presenter's item control rather than by typing. A failed
        // ASSERT here returns only from this helper, so the calling row goes on.
        TItemControl *item = APresenter.FindItemControl(QLatin1String(AControl));
        ASSERT_NE(item, nullptr) << AControl;
        item->SetValueControl(AValue);
        concluir();
    }
    // Types the text into a lookup edit and confirms it, as the clerk does.
    static void escolher(QWidget *AEdit, const QString &AText)
    {
        // Return confirms the typed text, just as a clerk confirms a lookup, and concluir() then
        // lets the lookup's worker finish.
        typeText(AEdit, AText);
        pressKey(AEdit, Qt::Key_Return);
        concluir();
    }
    static void pesquisar(TFormBaseMetodoCadastro *AForm)
    {
        // The search box is emptied so that no earlier text narrows the search the button starts.
        AForm->EditPesquisar->clear();
        AForm->SearchEditButtonPesquisar->click();
        concluir();
    }
    template<class TRow>
    static TRow *linha(TFormBaseMetodoCadastro *AForm, const std::function<bool(TRow *)> &AQual)
    {
        // Deletions are flushed before the scan so that rows let go by an earlier listing are gone
        // and cannot match.
        FlushDeletes();
        for (TRow *row : AForm->VertScrollBoxDados->template findChildren<TRow *>())
            if (!row->isHidden() && AQual(row))
                return row;
        return nullptr;
    }
    // Plays the person at the next hosted view of class V once it shows.
    template<class V>
    void naView(std::function<void(V &)> APasso)
    {
        // Steps run in the order they were queued. On each tick only the front step is tried,
        // against each widget, and it is dropped once it returns true. A V whose background is not
        // visible yet is retried on later ticks.
        m_pendentes.push_back([APasso](QWidget *AWidget) {
            auto *view = dynamic_cast<V *>(AWidget);
            if (!view || !view->LayoutBackground || !view->LayoutBackground->isVisible())
                return false;
            APasso(*view);
            return true;
        });
    }
    // The reason a cancellation asks for, given and saved.
    void motivo()
    {
        // Must be queued before the press that opens the reason view. The step fills the memo and
        // saves, as the clerk would.
        naView<TFormSubViewOcorrenciaManual>([](TFormSubViewOcorrenciaManual &AView) {
            AView.MemoOcorrencia->setText(QStringLiteral("LANÇADO EM DOBRO"));
            AView.RectangleGravarClick();
        });
    }

    // Members are built in declaration order. fake is built from demo.backend(), so demo must stay
    // declared above it.
    ApplicationGuard application;
    // The demo's data is served from the seed file in the source tree, so every test starts from
    // the same records.
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
    // Holds the window of the rows built through criar or New. Windows opened from the menu are
    // instead found again through docada.
    std::unique_ptr<TFormBase> janela;
    // Created per test and removed with the fixture. The InsurerFileGeneratedMark row points the
    // window's path label at it.
    QTemporaryDir pasta;
    // The members a card renewal is for; the window reads them while it lives.
    const QStringList membros { QStringLiteral("1100"), QStringLiteral("1101") };
    // The answer to the doubt question. It defaults to kNo, so a doubt that a test did not expect
    // posts nothing.
    int respostaDuvida = kNo;

private:
    // Does at most one thing per tick. It scans every widget and either closes the first visible
    // alert it meets or plays the front pending step on the first widget that step accepts,
    // whichever comes first.
    void passoHospedado()
    {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *alerta = dynamic_cast<TFormAlert *>(widget);
                alerta && alerta->LayoutBackground && alerta->LayoutBackground->isVisible()) {
                // Closing the alert is the clerk's acknowledgement. The alert's text still reaches
                // dialogs.messageTexts() through the dialog script.
                alerta->SpeedButtonClose->click();
                return;
            }
            if (!m_pendentes.empty() && m_pendentes.front()(widget)) {
                m_pendentes.erase(m_pendentes.begin());
                return;
            }
        }
    }

    QTimer m_passos;
    // Steps queued by naView; only the front one is tried on each tick.
    std::vector<std::function<bool(QWidget *)>> m_pendentes;
    TApplicationExceptionHandler m_previousHandler;
};

// The back end did what the first press asked and its reply never came: the next press reads
// back and tells the clerk, or asks and, answered "Não", sends nothing.
TEST_P(AcaoSemRespostaNaJanelaTest, DoneUnheardTheNextPressSendsNothingWithoutTheClerksYes)
{
    const TAcaoCortada &row = GetParam();
    // First press: the back end acts but the connection drops. Exactly one POST must arrive,
    // followed by the unknown-outcome warning.
    cortar(true);
    pressionar();
    ASSERT_EQ(posts(), 1u);
    EXPECT_TRUE(dialogs.messageTexts().contains(kSemResposta))
        << dialogs.messageTexts().join(u'|').toStdString();

    dialogs.clearMessages();
    // With the answer "Não", the clerk's refusal is the only thing that can stop a second POST for
    // rows of kind Nenhuma.
    respostaDuvida = kNo;
    pressionar();
    // Still one POST, because either the read found the action done or the clerk declined.
    EXPECT_EQ(posts(), 1u);
    const QString nome = QString::fromUtf8(row.nome);
    const QStringList mensagens = dialogs.messageTexts();
    // Both DizSeFoiFeita and SoSeFoiFeita rows read back here. Since the back end acted, the read
    // finds the action done.
    if (row.releitura == TReleitura::Nenhuma) {
        EXPECT_TRUE(mensagens.contains(duvidaSobre(nome))) << mensagens.join(u'|').toStdString();
    } else {
        // Read back, it was done: the clerk is told and nothing is asked.
        EXPECT_TRUE(mensagens.contains(feita(nome))) << mensagens.join(u'|').toStdString();
        EXPECT_FALSE(mensagens.contains(duvidaSobre(nome)));
    }
}

// Not done by the back end: the confirmed press, or the one whose read shows it undone, posts
// once more; its answer ends the doubt.
TEST_P(AcaoSemRespostaNaJanelaTest, NotDoneUnheardTheNextPressPostsOnceWhenConfirmedOrReadBack)
{
    const TAcaoCortada &row = GetParam();
    // The back end does not act this time, so reading back finds the action undone.
    cortar(false);
    pressionar();
    ASSERT_EQ(posts(), 1u);
    EXPECT_TRUE(dialogs.messageTexts().contains(kSemResposta))
        << dialogs.messageTexts().join(u'|').toStdString();

    dialogs.clearMessages();
    // A "Sim" to the doubt lets the rows of kind Nenhuma and SoSeFoiFeita resend.
    respostaDuvida = kYes;
    pressionar();
    // Two POSTs: the cut one and the resend, which the demo now answers.
    EXPECT_EQ(posts(), 2u);
    const QStringList mensagens = dialogs.messageTexts();
    // The question is expected exactly when the row's read cannot settle "not done". Rows of kind
    // Nenhuma and SoSeFoiFeita ask; DizSeFoiFeita rows resend silently.
    EXPECT_EQ(mensagens.contains(duvidaSobre(QString::fromUtf8(row.nome))),
              row.releitura != TReleitura::DizSeFoiFeita)
        << mensagens.join(u'|').toStdString();
    // The resend was answered, so no second unknown-outcome warning may appear.
    EXPECT_FALSE(mensagens.contains(kSemResposta)) << mensagens.join(u'|').toStdString();
}

// A back end that sends the action on to its own address: the press ends after the redirect
// bound, not at the action's time-out (days for a charge generation), telling it as of unknown
// outcome, never as done.
TEST_P(AcaoSemRespostaNaJanelaTest, ARedirectLoopedActionIsToldAtOnceAsOfUnknownOutcome)
{
    // A 307 reply whose Location is the same path, so each redirected POST is sent to the same
    // place again.
    FakeReply volta = FakeReply::empty(307);
    volta.headers = { { "Location", GetParam().caminho } };
    demo.backend().on("POST", GetParam().caminho, volta);
    QElapsedTimer relogio;
    relogio.start();
    pressionar();
    // The first POST plus one per redirect followed. The client gives up after
    // TRestRequest::MaxRedirects.
    EXPECT_EQ(posts(), 1u + TRestRequest::MaxRedirects);
    // A bound of 30 seconds, far below the action's own time-out, proves that the redirect bound
    // ended the press.
    EXPECT_LT(relogio.elapsed(), 30000);
    const QStringList mensagens = dialogs.messageTexts();
    EXPECT_TRUE(mensagens.contains(kSemResposta)) << mensagens.join(u'|').toStdString();
    // kSuccess must not appear, because the outcome is unknown, not done.
    EXPECT_FALSE(mensagens.contains(kSuccess)) << mensagens.join(u'|').toStdString();
}

// --- The receipt screen -------------------------------------------------------------------------

TFormViewRecebimentoContrato *telaDeRecebimento(AcaoSemRespostaNaJanelaTest &ATest)
{
    // The receipt screen is opened from the menu. Null ends the helper, and doMenu has already
    // failed the test.
    auto *tela = ATest.doMenu<TFormViewRecebimentoContrato>("TFormViewRecebimentoContrato");
    if (!tela)
        return nullptr;
    // After loading with 750, the helper waits until no worker runs, two instalment rows show, and
    // the payment-form presenter holds at least one record.
    tela->ExecuteAndDisableControl(750);
    EXPECT_TRUE(waitFor([tela] {
        return TUtils::RunningThreadCount() == 0 && tela->ParcelaRows().size() == 2
            && tela->FormaBaixaPresenter().DataSetInfo().RecordCount() > 0;
    }));
    ATest.concluir();
    return tela;
}

// The docked receipt screen, found by class name, or null when it is not open.
TFormViewRecebimentoContrato *tela(AcaoSemRespostaNaJanelaTest &ATest)
{
    return ATest.docada<TFormViewRecebimentoContrato>("TFormViewRecebimentoContrato");
}

// --- The rows -----------------------------------------------------------------------------------

const TAcaoCortada kAcoes[] = {
    { "ReceiptScreenSettlement",
      "/baixa-financeira",
      "a(s) baixa(s) da(s) parcela(s)",
      TReleitura::DizSeFoiFeita,
      [](AcaoSemRespostaNaJanelaTest &t) { telaDeRecebimento(t); },
      [](AcaoSemRespostaNaJanelaTest &t) { tela(t)->RectangleGerarBaixa->click(); } },
    { "ReceiptScreenFees",
      "/gerador-cobranca/simplificada",
      "a geração das taxas (cobrança simplificada)",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) { telaDeRecebimento(t); },
      [](AcaoSemRespostaNaJanelaTest &t) {
          // Emptied once a generation starts: typed again each time.
          t.valor(tela(t)->Presenter(), "EditQuantidadeMeses", QStringLiteral("2"));
          // Clicked right after the months are set again, because the field is emptied once a
          // generation starts.
          tela(t)->SpeedButtonGerarCobrancaSimplificada->click();
      } },
    { "ReceiptScreenInstalmentRemoval",
      "/cancelamento-financeiro/complex",
      "o cancelamento do financeiro",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // Only unticked boxes are clicked, so every instalment ends up selected and none is
          // toggled off.
          if (TFormViewRecebimentoContrato *view = telaDeRecebimento(t))
              for (TParcelaBaixaFrameAdapter *row : view->ParcelaRows())
                  if (!row->CheckBoxSelectParcela->isChecked())
                      row->CheckBoxSelectParcela->click();
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          // The reason step is queued before the click that opens its view.
          t.motivo();
          tela(t)->SpeedButtonRemover->click();
      },
      // The selected instalments, not a period.
      [](const QString &APergunta) {
          // Only the question about removing by period gets "Não". Returning 0 leaves every other
          // question to the fixture's defaults.
          return APergunta.contains(QStringLiteral("exclusão de parcelas por período")) ? kNo : 0;
      } },
    { "TitleSettlement",
      "/baixa-financeira",
      "a(s) baixa(s) da(s) parcela(s)",
      TReleitura::DizSeFoiFeita,
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *view = t.criar<TFormSubViewBaixaFinanceira>();
          view->SetParcelasBaixa({ 1204 }, QStringLiteral("R"));
          view->PrepararBaixa();
          t.concluir();
          // Unlike TitlePartialSettlement, no partial total is posted first, and the payment form
          // carries 100 rather than 40.
          view->FormaBaixaPresenter().BeginSave(
              Date(), 1050, 50, QStringLiteral("01"), "DINHEIRO", "CAIXA GERAL", 100);
          view->FormaBaixaPresenter().EndSave();
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormSubViewBaixaFinanceira>()->RectangleBotaoGerarBaixa->click();
      } },
    // Paid in part, the instalment may stay open for the rest: open tells nothing, so the clerk
    // is asked.
    { "TitlePartialSettlement",
      "/baixa-financeira",
      "a(s) baixa(s) da(s) parcela(s)",
      TReleitura::SoSeFoiFeita,
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *view = t.criar<TFormSubViewBaixaFinanceira>();
          view->SetParcelasBaixa({ 1204 }, QStringLiteral("R"));
          view->PrepararBaixa();
          t.concluir();
          // Instalment 1204 is posted with 100 due and 40 settled, and the payment below also
          // carries 40.
          TParcelaBaixaDto parte;
          parte.Id = 1204;
          parte.ValorParcela = 100;
          parte.TotalBaixa = 40;
          view->ParcelaBaixaPresenter().PostDataSet(&parte);
          view->FormaBaixaPresenter().BeginSave(
              Date(), 1050, 50, QStringLiteral("01"), "DINHEIRO", "CAIXA GERAL", 40);
          view->FormaBaixaPresenter().EndSave();
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormSubViewBaixaFinanceira>()->RectangleBotaoGerarBaixa->click();
      } },
    { "QuickSettlement",
      "/baixa-financeira",
      "a(s) baixa(s) da(s) parcela(s)",
      TReleitura::DizSeFoiFeita,
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *view = t.criar<TFormViewBaixaSimplificada>();
          // The opening reads must be in before values are set, or the presenter's controls could
          // be filled before the window is ready.
          view->AwaitOpening();
          t.valor(view->Presenter(), "EditParcelaTitulo", QStringLiteral("1204"));
          t.valor(view->Presenter(), "EditConta", QStringLiteral("1050"));
          t.valor(view->Presenter(), "EditListaFormaPagamento", QStringLiteral("50"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormViewBaixaSimplificada>()->RectangleGravar->click();
      } },
    { "BalanceTransfer",
      "/movimentacao-financeira/transferencia-saldo",
      "a transferência",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *view = t.criar<TFormSubViewTransferenciaSaldo>();
          t.valor(view->Presenter(), "EditContaOrigem", QStringLiteral("1050"));
          t.valor(view->Presenter(), "EditContaDestino", QStringLiteral("1051"));
          // Typed rather than set, so the edit's own handling of the comma decimal "10,00"
          // applies.
          typeText(view->EditValor, QStringLiteral("10,00"));
          view->DateEditData->setDate(Date());
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormSubViewTransferenciaSaldo>()->RectangleGravar->click();
      } },
    { "PlanPriceUpdate",
      "/atualizacao-valores/planos",
      "a atualização dos valores",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // Plans and services share TFormViewAtualizacaoValores. The menu class name chooses
          // which one opens, and docada finds it later by that same name.
          auto *view = t.doMenu<TFormViewAtualizacaoValores>("TFormViewAtualizacaoValoresPlanos");
          t.valor(view->Presenter(), "EditPercentual", QStringLiteral("5"));
          view->DateEditNovaVigencia->setDate(Date() + 30);
          t.valor(view->Presenter(), "EditDescricao", QStringLiteral("700"));
          // Each visible row whose EmEdicao is set has its save button clicked, so the rows are
          // saved before the update button is pressed.
          for (auto *row :
               view->VertScrollBoxDados->findChildren<TAtualizacaoValoresFrameAdapter *>())
              if (!row->isHidden() && row->EmEdicao)
                  row->SpeedButtonGravar->click();
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.docada<TFormViewAtualizacaoValores>("TFormViewAtualizacaoValoresPlanos")
              ->RectangleAtualizar->click();
      } },
    { "ServicePriceUpdate",
      "/atualizacao-valores/servicos",
      "a atualização dos valores",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // The same view as the plan update, opened under the services class name; the row later
          // finds it by that name too.
          auto *view = t.doMenu<TFormViewAtualizacaoValores>("TFormViewAtualizacaoValoresServicos");
          t.valor(view->Presenter(), "EditPercentual", QStringLiteral("5"));
          view->DateEditNovaVigencia->setDate(Date() + 30);
          t.valor(view->Presenter(), "EditDescricao", QStringLiteral("910"));
          for (auto *row :
               view->VertScrollBoxDados->findChildren<TAtualizacaoValoresFrameAdapter *>())
              if (!row->isHidden() && row->EmEdicao)
                  row->SpeedButtonGravar->click();
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.docada<TFormViewAtualizacaoValores>("TFormViewAtualizacaoValoresServicos")
              ->RectangleAtualizar->click();
      } },
    { "ChangeOfHolder",
      "/contrato/atualizar-titular",
      "a atualização do titular",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *view = t.criar<TFormViewAtualizacaoTitular>();
          // Subject 750, new holder 1101 and the list choice 801 are all set through the
          // presenter, so no lookup is typed.
          t.valor(view->Presenter(), "EditContrato", QStringLiteral("750"));
          t.valor(view->Presenter(), "EditNovoTitular", QStringLiteral("1101"));
          t.valor(view->Presenter(), "EditListaBaixaContrato", QStringLiteral("801"));
          view->DateEditDataBaixa->setDate(Date());
          view->MemoJustificativa->setText(QStringLiteral("FALECEU"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormViewAtualizacaoTitular>()->RectangleGravar->click();
      } },
    // Both record the clerk's text as a manual occurrence: sent twice, it is recorded twice.
    { "ClosingReasonChange",
      "/contrato/alterar-motivo-encerramento",
      "a alteração do motivo de encerramento do contrato",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // The subject is set by SetIdContrato rather than through a control.
          // MotivoOutroSujeitoTest changes it the same way between presses.
          auto *view = t.criar<TFormSubViewContratoAlterarMotivoEncerramento>();
          view->SetIdContrato(750);
          t.valor(view->Presenter(), "EditMotivo", QStringLiteral("4"));
          view->DateEditDataFinal->setDate(Date());
          view->MemoOcorrencia->setText(QStringLiteral("ENCERRADO A PEDIDO DO TITULAR"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormSubViewContratoAlterarMotivoEncerramento>()->RectangleGravar->click();
      } },
    { "LastBillingDateChange",
      "/contrato/alterar-data-ultima-cobranca-importacao",
      "a alteração da data da última cobrança paga nos planos ativos do contrato selecionado",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *view = t.criar<TFormViewAlterarDataUltimaCobranca>();
          t.valor(view->Presenter(), "EditContrato", QStringLiteral("750"));
          view->DateEditData->setDate(Date() - 30);
          view->MemoJustificativa->setText(QStringLiteral("COBRANÇA IMPORTADA EM DOBRO"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormViewAlterarDataUltimaCobranca>()->RectangleGravar->click();
      } },
    { "CardRenewal",
      "/dependente-contrato/validade-cartao",
      "as novas validades de cartões dos dependentes",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // Built with New rather than criar, so the no-op close and the transfer to janela are
          // done by hand here.
          TFormSubViewEmissaoCartao *view = TFormSubViewEmissaoCartao::New();
          view->ProcCloseForm = [] {};
          t.janela.reset(view);
          // Execute reads membros, which is why membros is a fixture member that outlives the
          // window.
          view->SetIds(t.membros).Execute();
          t.concluir();
          t.valor(view->Presenter(), "EditServico", QStringLiteral("402"));
          t.valor(view->Presenter(), "EditContaEntrada", QStringLiteral("1050"));
          view->DateEditData->setDate(Date() + 365);
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormSubViewEmissaoCartao>()->RectangleGravar->click();
      } },
    { "InsurerFileGeneratedMark",
      "/lote-envio-seguradora/complex",
      "a geração do arquivo do lote",
      TReleitura::SoSeFoiFeita,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // The local radio button is chosen and the path label is set to the fixture's temporary
          // folder, and subject 1357 is set through SetID.
          auto *view = t.criar<TFormLayoutMapfre>();
          view->SetID(1357);
          view->RadioButtonLocal->click();
          view->LabelCaminho->setText(t.pasta.path());
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormLayoutMapfre>()->RectangleGerar->click();
      } },
    { "ChargeGeneration",
      "/gerador-cobranca",
      "a geração de cobranças para o(s) contrato(s)",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // Loaded with 750, then the workers are let finish before the start and end months are
          // set.
          auto *view = t.criar<TFormViewGeradorCobranca>();
          view->ExecuteAndDisableControl(750);
          t.concluir();
          t.valor(view->Presenter(), "EditCompetenciaInicial", QStringLiteral("12/2026"));
          t.valor(view->Presenter(), "EditCompetenciaFinal", QStringLiteral("12/2026"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormViewGeradorCobranca>()->RectangleGerar->click();
      } },
    { "BatchCancellation",
      "/cancelamento-financeiro/complex",
      "o cancelamento do financeiro",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // Opened and filled as ChargeGeneration, but its button posts to the cancellation path.
          auto *view = t.criar<TFormViewCancelamentoFinanceiro>();
          view->ExecuteAndDisableControl(750);
          t.concluir();
          t.valor(view->Presenter(), "EditCompetenciaInicial", QStringLiteral("12/2026"));
          t.valor(view->Presenter(), "EditCompetenciaFinal", QStringLiteral("12/2026"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormViewCancelamentoFinanceiro>()->RectangleGerar->click();
      } },
    { "TitleRemoval",
      "/cancelamento-financeiro/complex",
      "o cancelamento do financeiro",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.pesquisar(t.doMenu<TFormCadastroTitulo>("TFormCadastroTitulo"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          // The title list comes from the search in abrir. The row is looked up again on each
          // press, because a new listing may have replaced the frames.
          auto *form = t.docada<TFormCadastroTitulo>("TFormCadastroTitulo");
          auto *row = t.linha<TTituloFrameAdapter>(
              form, [](TTituloFrameAdapter *ARow) { return ARow->IdParcelaTitulo == 1202; });
          ASSERT_NE(row, nullptr);
          // The reason step is queued before the remove click that opens its view.
          t.motivo();
          row->SpeedButtonRemove->click();
      } },
    { "TitleBoleto",
      "/titulo/gerar-boleto/1203",
      "o boleto de cobrança",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.pesquisar(t.doMenu<TFormCadastroTitulo>("TFormCadastroTitulo"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *form = t.docada<TFormCadastroTitulo>("TFormCadastroTitulo");
          auto *row = t.linha<TTituloFrameAdapter>(
              form, [](TTituloFrameAdapter *ARow) { return ARow->IdParcelaTitulo == 1203; });
          ASSERT_NE(row, nullptr);
          // The side menu opens through workers, so concluir() runs before its print choice is
          // picked.
          row->SpeedButtonMenuLateral->click();
          t.concluir();
          chooseInMenuPrint(QStringLiteral("Gerar Boleto"));
      } },
    { "CashMovementReversal",
      "/estorno-movimentacao-financeira/complex",
      "o estorno da movimentação",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.pesquisar(t.doMenu<TFormViewMovimentacaoFinanceira>("TFormViewMovimentacaoFinanceira"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *form = t.docada<TFormViewMovimentacaoFinanceira>("TFormViewMovimentacaoFinanceira");
          auto *row = t.linha<TMovimentacaoFinanceiraFrameAdapter>(
              form, [](auto *ARow) { return ARow->TagString == QLatin1String("1250"); });
          ASSERT_NE(row, nullptr);
          // Queued before the click that opens the reversal dialog. The step sets reason 2 and the
          // note, then calls OnClick on the button directly.
          t.naView<TFormSubViewEstornoMovimentacaoFinanceira>(
              [](TFormSubViewEstornoMovimentacaoFinanceira &ADialog) {
                  ADialog.Presenter()
                      ->FindItemControl(QStringLiteral("EditMotivo"))
                      ->SetValueControl(QStringLiteral("2"));
                  ADialog.MemoObservacao->setText(QStringLiteral("LANÇADO EM DOBRO"));
                  ADialog.RectangleEstornar->OnClick(ADialog.RectangleEstornar);
              });
          // The row's button opens the dialog, which the queued step plays once it shows.
          row->SpeedButtonEstornar->click();
      } },
    { "ImportProcessing",
      "/processamento-importacao",
      "o processamento dos dados selecionados",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // The clerk ticks once the window's opening reads are in.
          auto *form = t.criar<TFormViewProcessamentoImportacao>();
          form->AwaitOpening();
          // Ticked only after AwaitOpening, so no opening read can reset the box.
          form->CheckBoxProcessarParcelasEmDebito->setChecked(true);
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormViewProcessamentoImportacao>()->RectangleGerar->click();
      } },
    { "WebhookReprocessing",
      "/status-log-webhook/reprocessa-webhook",
      "o reprocessamento",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // The window opens from the menu, and its "new" button posts the reprocessing with no
          // further input.
          t.doMenu<TFormViewReprocessaParcelasWebhook>("TFormViewReprocessaParcelasWebhook");
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.docada<TFormViewReprocessaParcelasWebhook>("TFormViewReprocessaParcelasWebhook")
              ->SpeedButtonNovo->click();
      } },
    // The clerk's reason is recorded with the cancellation: sent twice, it is recorded twice.
    { "WebhookCancellation",
      "/status-log-webhook/cancelamento",
      "o cancelamento do reprocessamento selecionado",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          // The search lists the webhook logs, so that the row tagged 1300 exists when pressed.
          t.pesquisar(
              t.doMenu<TFormViewReprocessaParcelasWebhook>("TFormViewReprocessaParcelasWebhook"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *form
              = t.docada<TFormViewReprocessaParcelasWebhook>("TFormViewReprocessaParcelasWebhook");
          auto *row = t.linha<TStatusLogWebhookFrameAdapter>(
              form, [](auto *ARow) { return ARow->TagString == QLatin1String("1300"); });
          ASSERT_NE(row, nullptr);
          // The reason step is queued before the delete click that asks for it.
          t.motivo();
          row->SpeedButtonExclusao->click();
      } },
    { "MissingDrawNumbers",
      "/dependente-contrato/numero-sorteio",
      "a geração de números de sorteio",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &) {},
      [](AcaoSemRespostaNaJanelaTest &) { TContratoAcoes::GerarNumerosSorteio(nullptr); } },
    { "ManualOccurrence",
      "/ocorrencia",
      "a ocorrência manual",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *view = t.criar<TFormSubViewOcorrenciaManual>();
          view->SetSomenteLeitura(false);
          view->SetIdObjeto(750);
          view->SetNomeClasse(QStringLiteral("TContratoComplexPost"));
          view->MemoOcorrencia->setText(QStringLiteral("CLIENTE PEDIU SEGUNDA VIA"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormSubViewOcorrenciaManual>()->RectangleGravar->click();
      } },
    { "ServiceOrderClosing",
      "/ordem-servico/fechamento",
      "o fechamento da ordem de serviço",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.pesquisar(t.doMenu<TFormCadastroOrdemServico>("TFormCadastroOrdemServico"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *form = t.docada<TFormCadastroOrdemServico>("TFormCadastroOrdemServico");
          auto *row = t.linha<TOrdemServicoFrameAdapter>(
              form, [](auto *ARow) { return ARow->TagString == QLatin1String("8700"); });
          ASSERT_NE(row, nullptr);
          row->SpeedButtonMenuLateral->click();
          t.concluir();
          // Picked from the print menu that the side button opened, after concluir() let it build.
          chooseInMenuPrint(QStringLiteral("Fechar O.S"));
      },
      // The deceased holder stays: no change of holder here.
      [](const QString &APergunta) {
          // Only the question about changing the deceased holder gets "Não"; every other question
          // keeps the defaults.
          return APergunta.contains(QStringLiteral("alterar o titular falecido")) ? kNo : 0;
      } },
    { "ServiceOrderCancellation",
      "/ordem-servico/cancelamento",
      "o cancelamento da ordem de serviço",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.pesquisar(t.doMenu<TFormCadastroOrdemServico>("TFormCadastroOrdemServico"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *form = t.docada<TFormCadastroOrdemServico>("TFormCadastroOrdemServico");
          auto *row = t.linha<TOrdemServicoFrameAdapter>(
              form, [](auto *ARow) { return ARow->TagString == QLatin1String("8700"); });
          ASSERT_NE(row, nullptr);
          // The justification step is queued before the menu that leads to the view, so it plays
          // as soon as the view shows.
          t.naView<TFormSubViewJustificativaCancelamentoOrdemServico>(
              [](TFormSubViewJustificativaCancelamentoOrdemServico &AView) {
                  AView.MemoJustificativa->setText(QStringLiteral("ABERTA EM DOBRO"));
                  AView.RectangleGravar->click();
              });
          row->SpeedButtonMenuLateral->click();
          t.concluir();
          chooseInMenuPrint(QStringLiteral("Cancelar O.S"));
      } },
    { "PaymentApiLinking",
      "/pessoa-integracao-api/vinculacao",
      "a(s) integração(es) financeira(s) no(s) contrato(s) da(s) carteira(s)",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *view = t.criar<TFormViewVinculacaoApiFinanceira>();
          // Each lookup is typed and confirmed in turn, and escolher waits for its worker before
          // the next one.
          t.escolher(view->EditCarteira, QStringLiteral("650"));
          t.escolher(view->EditIntegracaoApiFinanceira, QStringLiteral("1300"));
          t.escolher(view->EditMotivo, QStringLiteral("3"));
          view->DateEditDataInicial->setDate(Date());
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.aberta<TFormViewVinculacaoApiFinanceira>()->RectangleGravar->click();
      } },
    { "RenegotiationCancellation",
      "/renegociacao-parcela/cancelamento",
      "o cancelamento da renegociação selecionada",
      TReleitura::Nenhuma,
      [](AcaoSemRespostaNaJanelaTest &t) {
          t.pesquisar(t.doMenu<TFormViewRenegociacaoParcela>("TFormViewRenegociacaoParcela"));
      },
      [](AcaoSemRespostaNaJanelaTest &t) {
          auto *form = t.docada<TFormViewRenegociacaoParcela>("TFormViewRenegociacaoParcela");
          auto *row = t.linha<TRenegociacaoParcelaFrameAdapter>(
              form, [](auto *ARow) { return ARow->IdTitulo == 2110; });
          ASSERT_NE(row, nullptr);
          // The reason step is queued before the cancel click that asks for it.
          t.motivo();
          row->SpeedButtonCancelamento->click();
      } },
};

// One instance per row of kAcoes, each named after the row.
INSTANTIATE_TEST_SUITE_P(Acoes,
                         AcaoSemRespostaNaJanelaTest,
                         ::testing::ValuesIn(kAcoes),
                         [](const auto &info) { return std::string(info.param.name); });

// The same action on another subject is another action: settled in doubt for contract 1001, the
// screen moves to contract 1002, whose instalments settle without a question.
class OutroSujeitoTest : public AcaoSemRespostaNaJanelaTest
{
};

TEST_P(OutroSujeitoTest, AnotherContractsInstalmentsAreSettledWithoutTheDoubt)
{
    // Only the first POST is cut, so the later settlement of another subject is answered by the
    // demo.
    cortar(true);
    pressionar();
    ASSERT_EQ(posts(), 1u);
    TFormViewRecebimentoContrato *view = tela(*this);
    ASSERT_NE(view, nullptr);
    // Switches the screen to 751, which must show one instalment row and payment-form records
    // before the second press.
    view->ExecuteAndDisableControl(751);
    ASSERT_TRUE(waitFor([view] {
        return TUtils::RunningThreadCount() == 0 && view->ParcelaRows().size() == 1
            && view->FormaBaixaPresenter().DataSetInfo().RecordCount() > 0;
    }));
    concluir();

    dialogs.clearMessages();
    pressionar();
    // The second POST was answered, which kSuccess confirms. The doubt left by 750 did not hold it
    // back.
    EXPECT_EQ(posts(), 2u);
    const QStringList mensagens = dialogs.messageTexts();
    EXPECT_FALSE(mensagens.contains(duvidaSobre(QString::fromUtf8(GetParam().nome))))
        << mensagens.join(u'|').toStdString();
    EXPECT_TRUE(mensagens.contains(kSuccess)) << mensagens.join(u'|').toStdString();
}

// An instalment of a settlement in doubt stays in doubt when the clerk settles it with fewer
// instalments: 1202 and 1203 settled unheard, 1203 withdrawn from the list, the next press
// settles 1202 alone. Done by the back end, 1202 is read back as settled and nothing is sent.
TEST_P(OutroSujeitoTest, AnInstalmentInDoubtSettledWithFewerInstalmentsIsReadBackFirst)
{
    cortar(true);
    pressionar();
    ASSERT_EQ(posts(), 1u);
    TFormViewRecebimentoContrato *view = tela(*this);
    ASSERT_NE(view, nullptr);
    TParcelaBaixaFrameAdapter *outra = nullptr;
    for (TParcelaBaixaFrameAdapter *row : view->ParcelaRows())
        if (row->TagString == QLatin1String("1203"))
            outra = row;
    ASSERT_NE(outra, nullptr);
    // Withdraws instalment 1203, leaving the settlement with 1202 alone; the next line checks that
    // exactly one row remains.
    outra->SpeedButtonRetirar->click();
    concluir();
    ASSERT_EQ(view->ParcelaRows().size(), 1);

    dialogs.clearMessages();
    // With the answer "Não", a second POST could only come from the read wrongly finding 1202
    // undone.
    respostaDuvida = kNo;
    pressionar();
    EXPECT_EQ(posts(), 1u);
    const QStringList mensagens = dialogs.messageTexts();
    EXPECT_TRUE(mensagens.contains(feita(QString::fromUtf8(GetParam().nome))))
        << mensagens.join(u'|').toStdString();
}

// Run only with kAcoes[0], the receipt screen's settlement, whose screen can move to another
// subject.
INSTANTIATE_TEST_SUITE_P(Recebimento,
                         OutroSujeitoTest,
                         ::testing::Values(kAcoes[0]),
                         [](const auto &info) { return std::string(info.param.name); });

// The row of kAcoes of that name.
TAcaoCortada acao(const char *AName)
{
    // The first row whose name matches. Because an unknown name fails the test and still returns
    // kAcoes[0], the instantiation always gets a row.
    for (const TAcaoCortada &row : kAcoes)
        if (std::string(row.name) == AName)
            return row;
    ADD_FAILURE() << "no action " << AName;
    return kAcoes[0];
}

// The rows whose doubt no read settles: the clerk is asked.
std::vector<TAcaoCortada> acoesPerguntadas()
{
    // Keeps the rows of kind Nenhuma and SoSeFoiFeita, the kinds where the clerk is asked after a
    // cut POST that the back end did not act on.
    std::vector<TAcaoCortada> rows;
    for (const TAcaoCortada &row : kAcoes)
        if (row.releitura != TReleitura::DizSeFoiFeita)
            rows.push_back(row);
    return rows;
}

// A confirmed press that the back end refuses says nothing of the attempt in doubt: the press
// after it asks again, and sends nothing without the clerk's "Sim".
class RecusaAposDuvidaTest : public AcaoSemRespostaNaJanelaTest
{
};

TEST_P(RecusaAposDuvidaTest, ARefusedConfirmedRetryLeavesTheDoubtAsItWas)
{
    const QString nome = QString::fromUtf8(GetParam().nome);
    cortar(false);
    pressionar();
    ASSERT_EQ(posts(), 1u);

    // The confirmed retry meets a back end that cannot answer it now.
    demo.backend().on("POST",
                      GetParam().caminho,
                      FakeReply::text("ERROR:Servidor indisponível no momento.", 500));
    dialogs.clearMessages();
    respostaDuvida = kYes;
    pressionar();
    // Two POSTs, because the clerk's "Sim" let the resend go out even though the back end refused
    // it.
    ASSERT_EQ(posts(), 2u);
    ASSERT_TRUE(dialogs.messageTexts().contains(duvidaSobre(nome)))
        << dialogs.messageTexts().join(u'|').toStdString();

    dialogs.clearMessages();
    respostaDuvida = kNo;
    pressionar();
    // Still two POSTs: the refusal settled nothing, so the question came again and "Não" stopped
    // the send.
    EXPECT_EQ(posts(), 2u);
    EXPECT_TRUE(dialogs.messageTexts().contains(duvidaSobre(nome)))
        << dialogs.messageTexts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Acoes,
                         RecusaAposDuvidaTest,
                         ::testing::ValuesIn(acoesPerguntadas()),
                         [](const auto &info) { return std::string(info.param.name); });

// The closing reason in doubt for contract 1001 holds neither the same change of contract 1002
// nor another reason for contract 1001: each is its own change, sent once without a question.
class MotivoOutroSujeitoTest : public AcaoSemRespostaNaJanelaTest
{
};

TEST_P(MotivoOutroSujeitoTest, AnotherContractOrAnotherReasonIsSentWithoutTheDoubt)
{
    const QString nome = QString::fromUtf8(GetParam().nome);
    // Adds reason 5 to the demo's data, so that a second reason exists for the same subject.
    demo.store().seed(QStringLiteral("/motivo"),
                      QJsonArray { QJsonObject { { "id", 5 },
                                                 { "listaTipoMotivo", 16 },
                                                 { "descricao", "INADIMPLÊNCIA" },
                                                 { "codigoTipoMotivo", "09" } } });
    cortar(true);
    pressionar();
    ASSERT_EQ(posts(), 1u);
    auto *view = aberta<TFormSubViewContratoAlterarMotivoEncerramento>();
    ASSERT_NE(view, nullptr);

    dialogs.clearMessages();
    // Same window and same reason as before, but subject 751, so the press is a different change.
    view->SetIdContrato(751);
    pressionar();
    EXPECT_EQ(posts(), 2u);
    EXPECT_FALSE(dialogs.messageTexts().contains(duvidaSobre(nome)))
        << dialogs.messageTexts().join(u'|').toStdString();

    // The change of contract 1001 to AMotivo, typed in the window again.
    const auto mudarPara = [this](const char *AMotivo, const QString &AOcorrencia) {
        // The window is reused if it is still open, otherwise created again. The messages are
        // cleared last, so only the next press's messages are checked.
        auto *janela = aberta<TFormSubViewContratoAlterarMotivoEncerramento>();
        if (!janela)
            janela = criar<TFormSubViewContratoAlterarMotivoEncerramento>();
        janela->SetIdContrato(750);
        valor(janela->Presenter(), "EditMotivo", QString::fromLatin1(AMotivo));
        janela->DateEditDataFinal->setDate(Date());
        janela->MemoOcorrencia->setText(AOcorrencia);
        dialogs.clearMessages();
    };

    // Back on contract 1001 with another reason.
    mudarPara("5", QStringLiteral("ENCERRADO POR INADIMPLÊNCIA"));
    // A third POST, sent without a question, because reason 5 differs from the change in doubt.
    pressionar();
    EXPECT_EQ(posts(), 3u);
    EXPECT_FALSE(dialogs.messageTexts().contains(duvidaSobre(nome)))
        << dialogs.messageTexts().join(u'|').toStdString();

    // The change in doubt itself is still asked about.
    mudarPara("4", QStringLiteral("ENCERRADO A PEDIDO DO TITULAR"));
    respostaDuvida = kNo;
    pressionar();
    // Back to reason 4 for 750, which is the change in doubt. The question is asked and "Não"
    // sends nothing, so the count stays at 3.
    EXPECT_EQ(posts(), 3u);
    EXPECT_TRUE(dialogs.messageTexts().contains(duvidaSobre(nome)))
        << dialogs.messageTexts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Contrato,
                         MotivoOutroSujeitoTest,
                         ::testing::Values(acao("ClosingReasonChange")),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Every action that posts ---------------------------------------------------------------------

// The sources of the program, each as its lines: every .cpp but the tests', the stand-in's and
// the benches'.
QMap<QString, QStringList> fontesDoPrograma()
{
    // Walks the folders at the top of the source root, skipping those in fora and any whose name
    // starts with "build".
    const QDir raiz(QStringLiteral(ZUNTA_SOURCE_DIR));
    const QSet<QString> fora { QStringLiteral("tests"),
                               QStringLiteral("fake-backend"),
                               QStringLiteral("bench"),
                               QStringLiteral("tools") };
    QMap<QString, QStringList> fontes;
    for (const QString &pasta : raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fora.contains(pasta) || pasta.startsWith(QLatin1String("build")))
            continue;
        QDirIterator it(raiz.filePath(pasta),
                        { QStringLiteral("*.cpp") },
                        QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that fails to open is left out silently. Keys are paths relative to the root,
            // and values are the file's lines split at '\n'.
            if (file.open(QIODevice::ReadOnly))
                fontes.insert(raiz.relativeFilePath(file.fileName()),
                              QString::fromUtf8(file.readAll()).split(u'\n'));
        }
    }
    return fontes;
}

// Every road by which an action posts, as the sources send it: each function that calls the base
// service's POST (ExecutePost, ExecutePostAction, postObjectAction; a record's save goes through
// post and postComplex, and keeps its own doubt), followed through a service's helpers and a
// file's free functions to the functions that call them: "TContratoService::AtualizarTitular",
// not the "postAction" it sends through. A service function called from elsewhere is a road too.
std::set<std::string> caminhosQuePostam()
{
    const QMap<QString, QStringList> fontes = fontesDoPrograma();
    // Matches a call of any of the three POST functions: the name as a whole word followed by "(".
    static const QRegularExpression post(
        QStringLiteral(R"(\b(ExecutePost|ExecutePostAction|postObjectAction)\s*\()"));
    // Captures the first possibly qualified name followed by "(" on a line. For example, "void
    // TContratoService::AtualizarTitular(int AId)" yields "TContratoService::AtualizarTitular".
    static const QRegularExpression definicao(QStringLiteral(R"(((?:\w+::)*\w+)\s*\()"));
    // Only lines starting with "//" after trimming count as comments; lines inside block comments
    // count as code.
    const auto codigo
        = [](const QString &ALine) { return !ALine.trimmed().startsWith(QLatin1String("//")); };
    std::set<std::string> caminhos;
    for (auto fonte = fontes.begin(); fonte != fontes.end(); ++fonte) {
        // The base service defines the POST functions itself, so its own calls are no road.
        if (fonte.key() == QLatin1String("core/App.Base.Service.cpp"))
            continue;
        const QStringList &linhas = fonte.value();
        // The function whose body holds line ALine: the nearest definition above it, a line at
        // the margin that is no declaration, comment or directive.
        const auto envolvente = [&linhas, &codigo](qsizetype ALine, qsizetype &ADefinicao) {
            for (qsizetype i = ALine; i >= 0; --i) {
                const QString &linha = linhas.at(i);
                // Indented lines, comments, preprocessor lines and lines ending in ';' are
                // skipped. Only a non-declaration at the margin can start a function definition.
                if (linha.isEmpty() || linha.front().isSpace() || !codigo(linha)
                    || linha.startsWith(u'#') || linha.trimmed().endsWith(u';'))
                    continue;
                const QRegularExpressionMatch match = definicao.match(linha);
                if (match.hasMatch()) {
                    // The definition line is reported back so that seguir does not count the
                    // function's own signature as a call to it.
                    ADefinicao = i;
                    return match.captured(1);
                }
            }
            // Returns empty when no definition lies above the line, and seguir then stops there.
            return QString();
        };
        std::function<void(qsizetype, QSet<QString>)> seguir;
        // AVistos is taken by value, so each chain of callers has its own visited set. A function
        // that calls itself, or two functions that call each other, stop the recursion.
        seguir = [&](qsizetype ALine, QSet<QString> AVistos) {
            qsizetype linhaDefinicao = -1;
            const QString funcao = envolvente(ALine, linhaDefinicao);
            if (funcao.isEmpty() || AVistos.contains(funcao))
                return;
            AVistos.insert(funcao);
            // Calls are matched by the bare last name. In the same file or elsewhere, any function
            // of that name counts as a caller.
            const QString nome = funcao.section(QStringLiteral("::"), -1);
            const QRegularExpression chamada(QStringLiteral("\\b") + nome
                                             + QStringLiteral("\\s*\\("));
            QList<qsizetype> internas;
            // Every code line of the same file that calls the function, other than its definition
            // line.
            for (qsizetype i = 0; i < linhas.size(); ++i)
                if (i != linhaDefinicao && codigo(linhas.at(i))
                    && chamada.match(linhas.at(i)).hasMatch())
                    internas << i;
            bool externa = false;
            // Stops at the first other file with a line that calls the name.
            for (auto outra = fontes.begin(); outra != fontes.end() && !externa; ++outra) {
                if (outra.key() == fonte.key())
                    continue;
                for (const QString &linha : outra.value())
                    if (linha.contains(nome) && codigo(linha) && chamada.match(linha).hasMatch()) {
                        externa = true;
                        break;
                    }
            }
            const bool livre = !funcao.contains(QStringLiteral("::"));
            // A helper is a free function, or a member of a class whose name ends in "Service",
            // that something in its own file calls. Its callers in the file become the roads
            // instead.
            const bool ajudante = !internas.isEmpty()
                && (livre
                    || funcao.section(QStringLiteral("::"), -2, -2)
                           .endsWith(QLatin1String("Service")));
            // Example: if AtualizarTitular calls postAction in TContratoService's file, postAction
            // is a helper and is not recorded, but AtualizarTitular is. A helper that is a member
            // and is also called from another file is recorded as well. Free functions are keyed
            // with their file path.
            if (!ajudante || (externa && !livre))
                caminhos.insert((livre ? fonte.key() + u':' + funcao : funcao).toStdString());
            // Each line in the file that calls the helper is followed to its own enclosing
            // function.
            if (ajudante)
                for (const qsizetype linha : internas)
                    seguir(linha, AVistos);
        };
        // Every code line that calls a POST function starts a fresh search with an empty visited
        // set.
        for (qsizetype i = 0; i < linhas.size(); ++i)
            if (codigo(linhas.at(i)) && post.match(linhas.at(i)).hasMatch())
                seguir(i, {});
    }
    return caminhos;
}

// What keeps the doubt of each road: the rows of kAcoes that drive it through the windows that
// send it, or why a repeat needs no question.
struct TCaminhoPost
{
    // Names of rows in kAcoes that drive this road through its windows.
    std::vector<const char *> linhas;
    // Why a repeat needs no question. The test requires exactly one of this field and linhas to be
    // set.
    const char *semDuvida = nullptr;
};

// Keyed by the names caminhosQuePostam produces: "Class::function" for members, or "file:function"
// for free functions.
const std::map<std::string, TCaminhoPost> kCaminhosQuePostam {
    { "TAtualizacaoValoresService::PostAtualizacaoValores",
      { { "PlanPriceUpdate", "ServicePriceUpdate" } } },
    { "TBaixaFinanceiraService::baixaFinanceira",
      { { "ReceiptScreenSettlement",
          "TitleSettlement",
          "TitlePartialSettlement",
          "QuickSettlement" } } },
    { "TCancelamentoFinanceiroService::postCancelamentoFinanceiroEmLote",
      { { "ReceiptScreenInstalmentRemoval", "BatchCancellation", "TitleRemoval" } } },
    { "TCarteiraService::postAlteracaoTitulo",
      { {}, "moves the titles to one portfolio: sent again, they go to the same one" } },
    { "TContratoService::AlterarDataUltimaCobrancaImportacao", { { "LastBillingDateChange" } } },
    { "TContratoService::AlterarMotivoEncerramento", { { "ClosingReasonChange" } } },
    { "TContratoService::AtualizarOrdemContratos",
      { {}, "sets the order of a portfolio's contracts: sent again, the same order" } },
    { "TContratoService::AtualizarTitular", { { "ChangeOfHolder" } } },
    { "TDependenteContratoService::AtualizarNumerosSorteioFaltantes",
      { { "MissingDrawNumbers" } } },
    { "TDependenteContratoService::postValidadeCartao", { { "CardRenewal" } } },
    { "TEstornoMovimentacaoFinanceiraPresenter::PostEstorno", { { "CashMovementReversal" } } },
    { "TFormLayoutMapfre::RectangleGerarClick", { { "InsurerFileGeneratedMark" } } },
    { "TGeradorCobrancaService::gerarCobranca", { { "ChargeGeneration" } } },
    { "TGeradorCobrancaService::gerarCobrancaSimplificada", { { "ReceiptScreenFees" } } },
    { "TGeradorCobrancaService::gerarCobrancasPrevisaoCalculoCarteira",
      { {}, "no press: the back end's forecast, sent by itself after a contract is saved" } },
    { "TIntegracaoApiFinanceiraService::PostConfiguracao",
      { {}, "turns an integration on or off: sent again, it stays as asked" } },
    { "TIntegracaoApiFinanceiraService::PostNotificacao", { {}, "no window sends it" } },
    { "TLogProcessamentoService::cancelamento",
      { {}, "stops a processing job: stopped again, it stays stopped" } },
    { "TMovimentacaoFinanceiraService::postTransferenciaSaldo", { { "BalanceTransfer" } } },
    { "TOcorrenciaPresenter::gravarOcorrenciaManual", { { "ManualOccurrence" } } },
    { "TOrdemServicoService::CancelarOrdemServico", { { "ServiceOrderCancellation" } } },
    { "TOrdemServicoService::FecharOrdemServico", { { "ServiceOrderClosing" } } },
    { "TPessoaIntegracaoApiService::GravarVinculacaoApiFinanceira", { { "PaymentApiLinking" } } },
    { "TPlanoPeriodoContratoService::PostAssinatura",
      { {}, "stores the period's signature: sent again, the same picture" } },
    { "TProcessamentoImportacaoService::executarProcessamento", { { "ImportProcessing" } } },
    { "TRenegociacaoParcelaService::Cancelamento", { { "RenegotiationCancellation" } } },
    { "TStatusLogWebhookService::cancelamentoReprocessamento", { { "WebhookCancellation" } } },
    { "TStatusLogWebhookService::reprocessarParcelas", { { "WebhookReprocessing" } } },
    { "TTitLayoutMapfre::importar",
      { {}, "reads the numbers the back end holds first and sends only the others" } },
    { "TTituloService::GerarBoleto", { { "TitleBoleto" } } },
    { "TTokenAcessoService::getTokenUser",
      { {}, "asks for a new token: without its reply the clerk holds none to use" } },
    { "TUsuarioService::ModifyPassword",
      { {}, "sets the password typed: sent again, the same password" } },
    { "TUsuarioService::ResetPassword",
      { {}, "puts the user's password back to the first: sent again, the same" } },
};

// An action added that posts, or a road that changed, fails here until it is driven above or said
// why its repeat needs no question; every row above stands for a road that still posts.
TEST(AcoesQuePostam, EveryRoadThatPostsIsDrivenAboveOrNeedsNoDoubt)
{
    // Scans the program's sources each time it runs, so the result follows the code as it stands
    // now.
    const std::set<std::string> caminhos = caminhosQuePostam();
    std::set<std::string> linhas;
    for (const TAcaoCortada &row : kAcoes)
        linhas.insert(row.name);
    std::set<std::string> conduzidas;
    for (const std::string &caminho : caminhos) {
        const auto entrada = kCaminhosQuePostam.find(caminho);
        if (entrada == kCaminhosQuePostam.end()) {
            ADD_FAILURE() << caminho << " posts and is not in kCaminhosQuePostam";
            continue;
        }
        // Fails when a road has both rows and a reason, or neither.
        EXPECT_NE(entrada->second.linhas.empty(), entrada->second.semDuvida == nullptr) << caminho;
        for (const char *linha : entrada->second.linhas) {
            EXPECT_TRUE(linhas.count(linha)) << caminho << ": no row " << linha;
            conduzidas.insert(linha);
        }
    }
    for (const auto &[caminho, entrada] : kCaminhosQuePostam)
        EXPECT_TRUE(caminhos.count(caminho)) << caminho << " no longer posts";
    for (const std::string &linha : linhas)
        EXPECT_TRUE(conduzidas.count(linha)) << linha << " drives no road";
}

} // namespace
