/*
 * Drives the registration window for payment API integrations against a demo store and a fake back
 * end. A row is seeded as stored data, found in the search grid and opened for editing, and the
 * tests then save it and inspect the last POST body. The credential cases show that the password
 * and token edits display decoded text while the body carries encoded text. The row-action tests
 * use the popup menu, scripted dialog answers and a timer that records and closes any read-only
 * text view. Each test seeds integration 7 before it calls linha or editar, because both look for
 * that row.
 */
#include "App.Form.Cadastro.IntegracaoApiFinanceira.h"

#include "App.Adapter.Frame.IntegracaoApiFinanceira.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "Align.h"
#include "Common.Lib.Crypt.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "Memo.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/MenuPrintChoice.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The webhook switches POST to this path plus "/-1" or "/0", and the information button GETs it
// unchanged.
const std::string kConfiguracao7 = "/integracao-api-financeira/configuracao/7";
// The single message expected when the fake back end answers a webhook or information request with
// an error status.
const QString kErroRequisicao = QStringLiteral(
    "ERROR:Houve um problema e não foi possível retornar a requisição solicitada.");

// What a read-only text view showed before the test closed it.
struct TViewMostrada
{
    QString Titulo;
    QString Ocorrencia;
    QString Texto;
    bool SomenteLeitura = false;
};

// Builds the window through the fixture, which gives frame adapters as grid rows and a demo store
// and back end served under "/integracao-api-financeira".
class FormCadastroIntegracaoApiFinanceiraTest
    : public RegistrationWindowFixture<TFormCadastroIntegracaoApiFinanceira,
                                       TIntegracaoApiFinanceiraFrameAdapter>
{
protected:
    FormCadastroIntegracaoApiFinanceiraTest()
        : RegistrationWindowFixture("TFormCadastroIntegracaoApiFinanceira",
                                    "/integracao-api-financeira")
    { }

    // Integration 7, beside the seeded ones, as the back end keeps it, its password and token
    // encoded.
    void seedIntegracao(const QString &ASenha,
                        const QString &AToken = QStringLiteral("U7bw"),
                        const QJsonObject &AOutros = {})
    {
        // The password and token go in as given. The edits are expected to show their decoded
        // forms, and a save sends them back encoded.
        QJsonObject registro {
            { QStringLiteral("id"), 7 },
            { QStringLiteral("descricao"), QStringLiteral("BANCO DIGITAL") },
            { QStringLiteral("statusGeral"), QStringLiteral("ATIVO") },
            { QStringLiteral("listaStatusGeral"), 408 },
            { QStringLiteral("listaTipoApiFinanceira"), 1300 },
            { QStringLiteral("baseUrl"), QStringLiteral("https://api.example.invalid") },
            { QStringLiteral("email"), QStringLiteral("COBRANCA@EXAMPLE.INVALID") },
            { QStringLiteral("login"), QStringLiteral("zunta") },
            { QStringLiteral("senha"), ASenha },
            { QStringLiteral("token"), AToken },
            { QStringLiteral("tokenWebhook"), QStringLiteral("Segredo+Do/Webhook") }
        };
        // Extra members are inserted after the defaults, so a key that is already present is
        // overwritten and a new one such as valorJuros or codigoIntegracaoFinanceira is added.
        for (auto it = AOutros.begin(); it != AOutros.end(); ++it)
            registro.insert(it.key(), it.value());
        demo.store().seed(QStringLiteral("/integracao-api-financeira"), QJsonArray { registro });
    }
    // Runs the search first so the grid reflects the seeded store, then returns the row tagged
    // "7", or nullptr when no such row exists, which callers assert against.
    TIntegracaoApiFinanceiraFrameAdapter *linha()
    {
        search();
        for (TIntegracaoApiFinanceiraFrameAdapter *row : frames())
            if (row->TagString == u"7")
                return row;
        return nullptr;
    }
    // The description check confirms that record 7 loaded into the form before a test reads the
    // edits.
    void editar()
    {
        TIntegracaoApiFinanceiraFrameAdapter *row = linha();
        ASSERT_NE(row, nullptr);
        row->SpeedButtonEdit->click();
        waitIdle();
        ASSERT_EQ(form->EditDescricao->text(), QStringLiteral("BANCO DIGITAL"));
    }
    // waitIdle lets the save's request and dialogs finish before the test reads messages or posts.
    void salvar()
    {
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    // Clicks the popup's button of that caption.
    static void escolher(const QString &ACaption) { chooseInMenuPrint(ACaption); }
    // Closes every read-only text view hosted while the timer runs, keeping what it showed.
    void fecharViews()
    {
        // On each tick, every showing container has all TFormSubViewOcorrenciaManual texts and the
        // memo's read-only flag recorded before CloseForm is called, so the test can assert on a
        // view it never saw.
        QObject::connect(&m_fechar, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::allWidgets()) {
                auto *container = dynamic_cast<TFormContainer *>(widget);
                if (!container || !container->IsShowing())
                    continue;
                for (QWidget *other : QApplication::allWidgets())
                    if (auto *view = dynamic_cast<TFormSubViewOcorrenciaManual *>(other))
                        m_views.push_back({ view->LabelTitleForm->text(),
                                            view->LabelTitleOcorrencia->text(),
                                            view->MemoOcorrencia->text(),
                                            view->MemoOcorrencia->isReadOnly() });
                container->CloseForm();
            }
        });
        // Each call connects one more handler to the same timer, so a test calls fecharViews only
        // once, before the action that opens the view.
        m_fechar.start(10);
    }
    // The timer is stopped before the base teardown, so no tick runs while the window is being
    // destroyed.
    void TearDown() override
    {
        m_fechar.stop();
        RegistrationWindowFixture::TearDown();
    }
    // Counts POSTs to exactly that path, so a test can compare a count taken before an action with
    // the count after it.
    std::size_t posts(const std::string &APath) { return demo.backend().count("POST", APath); }

    QTimer m_fechar;
    std::vector<TViewMostrada> m_views;
};

// --- Credentials ---------------------------------------------------------------------------

struct CredencialCase
{
    const char *Name;
    QString Armazenada; // the password as the back end keeps it
    QString Mostrada; // what the edit shows once loaded
    std::optional<QString> Digitada; // typed over it, the focus left there; none: untouched
    // The password expected in the saved body's "senha" member.
    QString Enviada;
};

class CredencialTest : public FormCadastroIntegracaoApiFinanceiraTest,
                       public ::testing::WithParamInterface<CredencialCase>
{
};

// The token is checked in every case as an untouched control: "U7bw" opens as "xyz" and goes back
// as "U7bw".
TEST_P(CredencialTest, ShowsThePasswordDecodedAndSendsItEncoded)
{
    const CredencialCase &c = GetParam();
    seedIntegracao(c.Armazenada);
    editar();
    EXPECT_EQ(form->EditSenha->text(), c.Mostrada);
    EXPECT_EQ(form->EditToken->text(), QStringLiteral("xyz"));
    // Select-all and Backspace empty the edit as a user would, and typing then leaves the focus in
    // the password edit when save is clicked.
    if (c.Digitada) {
        form->EditSenha->setFocus();
        form->EditSenha->selectAll();
        pressKey(form->EditSenha, Qt::Key_Backspace);
        typeText(form->EditSenha, *c.Digitada);
    }
    salvar();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("senha")).toString(), c.Enviada);
    EXPECT_EQ(body.value(QStringLiteral("token")).toString(), QStringLiteral("U7bw"));
    EXPECT_EQ(body.value(QStringLiteral("tokenWebhook")).toString(),
              QStringLiteral("Segredo+Do/Webhook"));
    // Saved and read again, the window shows the decoded text once more.
    EXPECT_EQ(form->EditSenha->text(), DecodeText(c.Enviada));
}

// Untouched and undecodable stored text goes back byte for byte, a typed "xyz" goes out as "U7bw"
// (the same pair the token uses), and an emptied edit sends an empty string.
INSTANTIATE_TEST_SUITE_P(
    Senhas,
    CredencialTest,
    ::testing::Values(
        CredencialCase { "Untouched",
                         QStringLiteral("OM9Z"),
                         QStringLiteral("abc"),
                         {},
                         QStringLiteral("OM9Z") },
        CredencialCase { "TypedWithTheFocusStillThere",
                         QStringLiteral("OM9Z"),
                         QStringLiteral("abc"),
                         QStringLiteral("xyz"),
                         QStringLiteral("U7bw") },
        CredencialCase { "EmptyStaysEmpty", QString(), QString(), {}, QString() },
        CredencialCase {
            "Emptied", QStringLiteral("OM9Z"), QStringLiteral("abc"), QString(), QString() },
        // The decoder stops at the "!": re-encoding what it gave would change the stored text.
        CredencialCase { "StoredTextTheDecoderCannotRoundTrip",
                         QStringLiteral("OM9Z!"),
                         QStringLiteral("abc"),
                         {},
                         QStringLiteral("OM9Z!") }),
    [](const auto &info) { return std::string(info.param.Name); });

// Encoded, "€" would come back as other characters: the password kept would not be the one
// typed, and the payment API would refuse it later.
TEST_F(FormCadastroIntegracaoApiFinanceiraTest, APasswordTheEncodingCannotCarryIsRefused)
{
    // The record starts from a valid stored password, so only the typed "€" can cause the refusal.
    seedIntegracao(QStringLiteral("OM9Z"));
    editar();
    const std::size_t antes = posts("/integracao-api-financeira");
    form->EditSenha->setFocus();
    form->EditSenha->selectAll();
    pressKey(form->EditSenha, Qt::Key_Backspace);
    typeText(form->EditSenha, QStringLiteral("Senha€1"));
    salvar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:O caractere \"€\" não é aceito em senhas e credenciais.") });
    // An unchanged POST count shows that the refusal happened before any request was sent.
    EXPECT_EQ(posts("/integracao-api-financeira"), antes);
    EXPECT_EQ(form->EditSenha->text(), QStringLiteral("Senha€1")) << "what was typed stays";
}

// The token edit takes 350 characters as typed; its encoded text is a third longer. A stored
// token of the full length opens whole and, saved untouched, goes back as it was kept.
TEST_F(FormCadastroIntegracaoApiFinanceiraTest, ALongStoredTokenOpensWholeAndIsSavedAsKept)
{
    // Builds a 350-character token from repeated digits: i % 10 cycles through 0 to 9 until the
    // size reaches 350.
    QString token;
    for (int i = 0; token.size() < 350; ++i)
        token += QString::number(i % 10);
    const QString guardado = EncodeText(token);
    // The encoded form exceeds the 350 characters the edit accepts when typed, so this asserts
    // that the stored text really is longer than that limit.
    ASSERT_GT(guardado.size(), 350);
    seedIntegracao(QStringLiteral("OM9Z"), guardado);
    editar();
    EXPECT_EQ(form->EditToken->text(), token);
    salvar();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    // Saved without edits, the token travels exactly as it was stored, not re-encoded from the
    // edit's text.
    EXPECT_EQ(lastPost().value(QStringLiteral("token")).toString(), guardado);
}

TEST_F(FormCadastroIntegracaoApiFinanceiraTest,
       APasswordTypedIntoTheBlankRecordAfterASaveGoesEncoded)
{
    // Fills every field that the save needs. Return commits the list code and waitIdle lets its
    // effects settle before the password is typed with the focus left in its edit.
    const auto preencher = [this](const QString &ADescricao) {
        typeText(form->EditDescricao, ADescricao);
        typeText(form->EditBaseUrl, QStringLiteral("https://api.example.invalid"));
        typeText(form->EditEmail, QStringLiteral("cobranca@example.invalid"));
        typeText(form->EditListaTipoApiFinanceira, QStringLiteral("1300"));
        pressKey(form->EditListaTipoApiFinanceira, Qt::Key_Return);
        waitIdle();
        form->EditSenha->setFocus();
        typeText(form->EditSenha, QStringLiteral("abc"));
    };
    // The blank record starts with status ATIVO and a zero interest value in the four-decimal
    // format.
    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(form->EditListaStatusGeral->text(), QStringLiteral("ATIVO"));
    EXPECT_EQ(form->EditValorJuros->text(), QStringLiteral("0,0000"));
    preencher(QStringLiteral("primeira"));
    salvar();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    // "abc" is sent as "OM9Z", the same pair the Untouched case loads, and the e-mail goes out in
    // capitals.
    EXPECT_EQ(lastPost().value(QStringLiteral("senha")).toString(), QStringLiteral("OM9Z"));
    EXPECT_EQ(lastPost().value(QStringLiteral("email")).toString(),
              QStringLiteral("COBRANCA@EXAMPLE.INVALID"));

    // After a successful save the form is blank again. The second round checks that a password
    // typed into that blank record is still encoded rather than sent as typed.
    ASSERT_TRUE(form->EditSenha->text().isEmpty());
    dialogs.clearMessages();
    preencher(QStringLiteral("segunda"));
    salvar();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(lastPost().value(QStringLiteral("descricao")).toString(), QStringLiteral("SEGUNDA"));
    EXPECT_EQ(lastPost().value(QStringLiteral("senha")).toString(), QStringLiteral("OM9Z"));
}

// The four-decimal values typed with a point and saved with the focus still in the last one:
// the point is the decimal comma wherever it cannot be a thousands point.
TEST_F(FormCadastroIntegracaoApiFinanceiraTest, FourDecimalValuesTypedWithAPointAreSentAsTyped)
{
    seedIntegracao(QStringLiteral("OM9Z"));
    editar();
    // Each entry pairs an edit with the text typed, the text it must show, the JSON member and the
    // number expected in the body.
    const struct
    {
        TEdit *Edit;
        QString Digitado;
        QString Mostrado;
        const char *Membro;
        double Enviado;
    } casos[] = {
        { form->EditValorJuros,
          QStringLiteral("0.0125"),
          QStringLiteral("0,0125"),
          "valorJuros",
          0.0125 },
        { form->EditValorMulta, QStringLiteral("2.5"), QStringLiteral("2,5"), "valorMulta", 2.5 },
        // Four digits after the point make it no thousands point: the decimal comma (a fifth
        // decimal, which the field drops, would be refused).
        { form->EditValorDesconto,
          QStringLiteral("1.2345"),
          QStringLiteral("1,2345"),
          "valorDesconto",
          1.2345 },
    };
    // Clearing with the focus in place means the last edit still holds the focus when save is
    // clicked.
    for (const auto &caso : casos) {
        caso.Edit->setFocus();
        caso.Edit->clear();
        typeText(caso.Edit, caso.Digitado);
        EXPECT_EQ(caso.Edit->text(), caso.Mostrado);
    }
    salvar();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    // Members are compared as doubles, so 2,5 passes whatever number form the body uses.
    for (const auto &caso : casos)
        EXPECT_EQ(body.value(QLatin1String(caso.Membro)).toDouble(), caso.Enviado) << caso.Membro;
}

// Values stored as residues of the back end's arithmetic come as numbers FloatToStr writes in
// scientific form: shown as the zero they round to, never as the digits of that form run
// together (1E-7 as 17,0000), and saved untouched exactly as the back end keeps them.
TEST_F(FormCadastroIntegracaoApiFinanceiraTest, ResiduesStoredShowAsTheirRoundedValueAndSaveAsRead)
{
    // Seeds two tiny values that the interest and fine edits must show as 0,0000.
    seedIntegracao(QStringLiteral("OM9Z"),
                   QStringLiteral("U7bw"),
                   { { QStringLiteral("valorJuros"), 1e-7 },
                     { QStringLiteral("valorMulta"), 4.440892098500626e-16 } });
    editar();
    EXPECT_EQ(form->EditValorJuros->text(), QStringLiteral("0,0000"));
    EXPECT_EQ(form->EditValorMulta->text(), QStringLiteral("0,0000"));
    salvar();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    // The default of -1 makes a missing member fail instead of reading as zero.
    EXPECT_EQ(lastPost().value(QStringLiteral("valorJuros")).toDouble(-1), 1e-7);
    // (The body writes a number's 15 significant digits, as every number travels.)
    EXPECT_EQ(lastPost().value(QStringLiteral("valorMulta")).toDouble(-1), 4.44089209850063e-16);
}

// --- Row actions ---------------------------------------------------------------------------

TEST_F(FormCadastroIntegracaoApiFinanceiraTest, WebhookChoicesPostTheSwitchWithoutAQuestion)
{
    seedIntegracao(QStringLiteral("OM9Z"));
    TIntegracaoApiFinanceiraFrameAdapter *row = linha();
    ASSERT_NE(row, nullptr);
    // The row's own buttons fit beside the usual ones.
    RealignAll(row);
    // Every action button must sit inside the button layout's rectangle, and the button's name is
    // printed on failure.
    for (QWidget *button : { static_cast<QWidget *>(row->SpeedButtonAtivarWebhook),
                             static_cast<QWidget *>(row->SpeedButtonRecuperarInformacoes),
                             static_cast<QWidget *>(row->SpeedButtonNotificacoes),
                             static_cast<QWidget *>(row->SpeedButtonEdit) })
        EXPECT_TRUE(row->LayoutButtons->rect().contains(button->geometry()))
            << button->objectName().toStdString();
    row->SpeedButtonAtivarWebhook->click();
    // Choosing "Ativar" posts to "/-1" at once. The message list holding only kSuccess shows that
    // no question came before it.
    escolher(QStringLiteral("Ativar"));
    // The request completes later, so the test waits for a message and fails if waitFor gives up.
    ASSERT_TRUE(waitFor([&] { return !dialogs.messageTexts().isEmpty(); }));
    waitIdle();
    EXPECT_EQ(posts(kConfiguracao7 + "/-1"), 1u);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });

    dialogs.clearMessages();
    // The fake back end answers "/0" with status 500, so "Desativar" must end in the generic
    // error.
    demo.backend().on("POST", kConfiguracao7 + "/0", FakeReply::text("falhou", 500));
    row->SpeedButtonAtivarWebhook->click();
    escolher(QStringLiteral("Desativar"));
    ASSERT_TRUE(waitFor([&] { return !dialogs.messageTexts().isEmpty(); }));
    waitIdle();
    EXPECT_EQ(posts(kConfiguracao7 + "/0"), 1u);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kErroRequisicao });
}

TEST_F(FormCadastroIntegracaoApiFinanceiraTest, NotificationsAskFirstThenForActiveCustomersOnly)
{
    seedIntegracao(QStringLiteral("OM9Z"));
    // Starts the view watcher before the action, so the result view is recorded and closed without
    // blocking the test.
    fecharViews();
    TIntegracaoApiFinanceiraFrameAdapter *row = linha();
    ASSERT_NE(row, nullptr);
    const QString aviso = QStringLiteral("WARNING:ATENÇÃO: ESSE PROCESSO PODE DEMORAR UM POUCO.");
    const QString confirma
        = QStringLiteral("QUESTION:Confirma gerar a atualização das notificações dos clientes?");

    // "Não" to the first question ends it.
    dialogs.answerQuestions({ kNo });
    // With only kNo queued, the warning and the first question are the only messages, and no
    // request follows.
    row->SpeedButtonNotificacoes->click();
    escolher(QStringLiteral("Desabilitar"));
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { aviso, confirma }));

    dialogs.clearMessages();
    // kYes confirms and kNo answers "Somente em clientes ativos?". With "Desabilitar" chosen, the
    // single POST goes to "notificacao/7/0/0".
    dialogs.answerQuestions({ kYes, kNo });
    row->SpeedButtonNotificacoes->click();
    escolher(QStringLiteral("Desabilitar"));
    ASSERT_TRUE(waitFor([&] { return !m_views.empty(); }));
    waitIdle();
    EXPECT_EQ(demo.backend().requests().back().path,
              "/integracao-api-financeira/notificacao/7/0/0");
    EXPECT_EQ(posts("/integracao-api-financeira/notificacao/7/0/0"), 1u);
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList {
            aviso, confirma, QStringLiteral("QUESTION:Somente em clientes ativos?"), kSuccess }));
    // The reply's text is shown read-only.
    ASSERT_EQ(m_views.size(), 1u);
    // The view shows the reply's text exactly as it came, and its memo is read-only.
    EXPECT_EQ(m_views.front().Texto, QStringLiteral("SUCCESSOperação realizada com sucesso."));
    EXPECT_TRUE(m_views.front().SomenteLeitura);
}

TEST_F(FormCadastroIntegracaoApiFinanceiraTest, InformationShowsTheFiveLinesOrOnlyTheError)
{
    seedIntegracao(QStringLiteral("OM9Z"));
    fecharViews();
    TIntegracaoApiFinanceiraFrameAdapter *row = linha();
    ASSERT_NE(row, nullptr);
    // The information button GETs the configuration once and shows five lines in a view titled for
    // the webhook, with no dialog message.
    row->SpeedButtonRecuperarInformacoes->click();
    ASSERT_TRUE(waitFor([&] { return !m_views.empty(); }));
    waitIdle();
    EXPECT_EQ(demo.backend().count("GET", kConfiguracao7), 1u);
    ASSERT_EQ(m_views.size(), 1u);
    EXPECT_EQ(m_views.front().Titulo, QStringLiteral("INFORMAÇÕES DO WEBHOOK"));
    EXPECT_EQ(m_views.front().Ocorrencia, QStringLiteral("INFORMAÇÕES DO WEBHOOK"));
    EXPECT_EQ(m_views.front().Texto.split(u'\n'),
              (QStringList { QStringLiteral("URL: https://zunta.example.invalid/webhook"),
                             QStringLiteral("E-mail: financeiro@example.invalid"),
                             QStringLiteral("Versão da API: v3"),
                             QStringLiteral("Habilitado? Sim"),
                             QStringLiteral("Interrompido? Não") }));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    m_views.clear();
    // With a 404 answer only the error message appears and no view is opened, which the cleared
    // m_views confirms.
    demo.backend().on("GET", kConfiguracao7, FakeReply::text("não encontrada", 404));
    row->SpeedButtonRecuperarInformacoes->click();
    ASSERT_TRUE(waitFor([&] { return !dialogs.messageTexts().isEmpty(); }));
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kErroRequisicao });
    EXPECT_TRUE(m_views.empty());
}

// The code the payment API gave the integration is shown as the back end keeps it, letters in
// their own case, and a save of the record sends it unchanged: charges and webhooks are matched
// on it.
TEST_F(FormCadastroIntegracaoApiFinanceiraTest, ApiCodeIsShownAndSavedAsTheBackEndKeepsIt)
{
    // The code is mixed case, so any case change on loading or saving would show up in the
    // comparisons.
    seedIntegracao(
        QStringLiteral("OM9Z"),
        QStringLiteral("U7bw"),
        { { QStringLiteral("codigoIntegracaoFinanceira"), QStringLiteral("acc_9f3Kx2LmQ") } });
    editar();
    // The code edit is disabled, so the value shown can only come from the stored record.
    EXPECT_FALSE(form->EditCodigoIntegracaoFinanceira->isEnabled());
    EXPECT_EQ(form->EditCodigoIntegracaoFinanceira->text(), QStringLiteral("acc_9f3Kx2LmQ"));
    salvar();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(lastPost().value(QStringLiteral("codigoIntegracaoFinanceira")).toString(),
              QStringLiteral("acc_9f3Kx2LmQ"));
}

} // namespace
