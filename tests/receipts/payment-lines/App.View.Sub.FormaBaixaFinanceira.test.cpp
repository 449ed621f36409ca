/*
 * Exercises the payment-line dialog against a scripted back end and checks what it reads,
 * proposes, shows and keeps. Every test builds a fresh dialog through open(), over one
 * payment-lines presenter that lasts the whole test. It then works the dialog's widgets or the
 * presenter's item controls, and reads the outcome from the presenter's table, the requests the
 * back end recorded and the messages the dialogs recorder collected. SetUp logs a user in and
 * answers every method, account and bank lookup from one fallback, so each test registers only the
 * replies it varies. A reply registered after open() serves the reads made by the steps that
 * follow.
 */
#include "App.View.Sub.FormaBaixaFinanceira.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.Theme.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "Common.Dto.Usuario.h"

#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"

#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/HeldReply.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace receipts_app_view_sub_formabaixafinanceira {
namespace {

// The back end of the dialog: the five payment methods (ids 50 to 54, codes "01" to "05"; any
// other is not found), the accounts and banks, and the user-account proposals a test sets.
class FormaBaixaFinanceiraViewTest : public ::testing::Test
{
protected:
    // Runs before each test in this order: the fallback, then the 304 that leaves method 50 with
    // no account proposal unless a test registers one, then the reply to /acesso, and last the
    // login, once /acesso is answered.
    void SetUp() override
    {
        // Serves only paths shaped /resource/pesquisa/id. Any other path returns nullopt, and so
        // does any resource other than lista-sistema, conta and banco.
        backend.setFallback([](const RecordedRequest &ARequest) -> std::optional<FakeReply> {
            // Static, so the pattern is compiled once for every request. Group 1 is the resource
            // name and group 2 the numeric id.
            static const QRegularExpression pesquisa(
                QStringLiteral("^/(\\w[\\w-]*)/pesquisa/(\\d+)$"));
            const auto match = pesquisa.match(QString::fromStdString(ARequest.path));
            if (!match.hasMatch())
                return std::nullopt;
            const QString resource = match.captured(1);
            qint64 id = match.captured(2).toLongLong();
            if (resource == QLatin1String("lista-sistema")) {
                // Id 0 is a lookup by code. The character after the first one of the search
                // parameter gives the digit, so "05" gives 49 + 5 = 54 and "01" gives 50.
                if (id == 0)
                    id = 49 + ARequest.param("search").value_or("0").substr(1).front() - '0';
                // Outside 50 to 54 the reply is a 404 carrying the not-found warning, which the
                // dialog then shows. For example "09" gives 58.
                if (id < 50 || id > 54)
                    return FakeReply::json(R"({"message":"WARNING:Informações não localizadas."})",
                                           404);
                static const char *const nomes[]
                    = { "DINHEIRO", "CHEQUE", "CARTAO CREDITO", "CARTAO DEBITO", "PIX" };
                // Code and name follow from the id. Id 52 gives codigo "03" (52 - 49 = 3, after
                // the literal 0) and descricao nomes[2], "CARTAO CREDITO".
                return FakeReply::json(
                    QStringLiteral(R"({"id":%1,"codigo":"0%2","descricao":"%3"})")
                        .arg(id)
                        .arg(id - 49)
                        .arg(QLatin1String(nomes[id - 50]))
                        .toStdString());
            }
            // Accounts and banks exist under any id and are named by resource and id. Account 12
            // comes back as "CONTA 12", the text EditConta then shows.
            if (resource == QLatin1String("conta") || resource == QLatin1String("banco"))
                return FakeReply::json(QStringLiteral(R"({"id":%1,"descricao":"%2 %1"})")
                                           .arg(id)
                                           .arg(resource.toUpper())
                                           .toStdString());
            return std::nullopt;
        });
        backend.on("GET", "/usuario-forma-baixa-conta/conta/50", FakeReply::empty(304));
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":41,"nome":"ANA","login":"ana"})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
    }
    void TearDown() override { dialog.reset(); }

    // Opens a dialog for title kind ATipo, with AIdContaUsuario as the logged-in user's account (0
    // means none) and a value of 150.
    void open(const QString &ATipo, std::int64_t AIdContaUsuario = 0)
    {
        // The user's account is set before the dialog is created, so the reads made during the
        // opening already see it. Account 7 is what makes the tests'
        // /usuario-forma-baixa-conta/forma-baixa/7 replies apply.
        fake.connection().UsuarioLogado()->IdConta = AIdContaUsuario;
        // Resetting replaces any earlier dialog, so a test may call open() more than once. The
        // presenter is kept across these calls.
        dialog.reset(TFormBase::Create<TFormSubViewFormaBaixaFinanceira>());
        dialog->SetTipoTitulo(ATipo);
        dialog->SetPresenter(linhas.get());
        // EditValor shows 150 as "150,00", and a saved line carries it as VALOR unless a test
        // types over it.
        dialog->SetValor(150);
    }
    // Returns the presenter's item control for the widget of that name. The result is dereferenced
    // without a check, so the name must be one the presenter knows.
    TItemControl &item(const char *AName) const
    {
        return *linhas->FindItemControl(QLatin1String(AName));
    }
    // Sets the method by its code, as if typed. The tests then find it resolved through the
    // fallback to the method's id, so "02" becomes 51.
    void escolher(const char *ACodigo)
    {
        item("EditListaFormaPagamento").SetValueTyped(QLatin1String(ACodigo));
    }
    // Which of the four panels shows, by their names less "Rectangle".
    QStringList paineis() const
    {
        // isVisibleTo(parent) tells whether the panel would show inside its parent, so this works
        // even though the dialog is never shown on screen. mid(9) drops the nine letters of
        // "Rectangle", so RectanglePix gives "Pix".
        QStringList shown;
        for (TRectangle *panel : { dialog->RectangleChequePagamento,
                                   dialog->RectangleChequeRecebimento,
                                   dialog->RectangleCartao,
                                   dialog->RectanglePix })
            if (panel->isVisibleTo(panel->parentWidget()))
                shown << panel->objectName().mid(9);
        return shown;
    }
    // The requests made since the back end had recorded AAntes, as "METHOD path", in order.
    std::vector<std::string> pedidosDesde(std::size_t AAntes) const
    {
        // Entries before AAntes were recorded by SetUp or by earlier steps and are left out. An
        // AAntes equal to the current size gives an empty list.
        std::vector<std::string> pedidos;
        const auto todos = backend.requests();
        for (std::size_t i = AAntes; i < todos.size(); ++i)
            pedidos.push_back(todos[i].method + ' ' + todos[i].path);
        return pedidos;
    }
    QString column(const char *AName) const
    {
        // Reads from the table's current record, so callers move to it first with First().
        return linhas->DataSetInfo().FieldByName(QLatin1String(AName))->AsString();
    }

    // Members are built in declaration order. The application comes first so widgets can exist,
    // and the back end comes before the connection it is handed. The dialog is declared last, so
    // it is destroyed before the presenter it was given.
    ApplicationGuard application;
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    // Shared by every dialog a test opens. A line saved by one dialog stays in this table after
    // open() replaces that dialog.
    std::unique_ptr<TFormaBaixaFinanceiraPresenter> linhas
        = TBasePresenter::Create<TFormaBaixaFinanceiraPresenter>();
    std::unique_ptr<TFormSubViewFormaBaixaFinanceira> dialog;
};

// Account 7's own proposal names method 54 and account 7. It must be read exactly once and
// applied, the value must show with two decimals and the date must default to today, with no
// message shown.
TEST_F(FormaBaixaFinanceiraViewTest, AUserWithAnAccountGetsItsDefaultLineProposed)
{
    backend.on("GET",
               "/usuario-forma-baixa-conta/forma-baixa/7",
               FakeReply::json(R"({"id":3,"idConta":7,"listaFormaPagamento":54})"));
    open(QStringLiteral("R"), 7);

    EXPECT_EQ(backend.count("GET", "/usuario-forma-baixa-conta/forma-baixa/7"), 1u);
    EXPECT_EQ(item("EditListaFormaPagamento").Id, 54);
    EXPECT_EQ(item("EditConta").Id, 7);
    EXPECT_EQ(dialog->EditValor->text(), QStringLiteral("150,00"));
    EXPECT_EQ(dialog->DateEditData->date(), Date());
    EXPECT_TRUE(paineis().isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(FormaBaixaFinanceiraViewTest, ChoosingAMethodProposesItsAccount)
{
    open(QStringLiteral("R"));
    // Registered after the opening, so only the read triggered by choosing "02" sees it. Account
    // 12 is then looked up through the fallback's conta path.
    backend.on("GET",
               "/usuario-forma-baixa-conta/conta/51",
               FakeReply::json(R"({"id":4,"idConta":12,"listaFormaPagamento":51})"));
    escolher("02");
    EXPECT_EQ(item("EditListaFormaPagamento").Id, 51);
    EXPECT_EQ(item("EditConta").Id, 12);
    EXPECT_EQ(dialog->EditConta->text(), QStringLiteral("CONTA 12"));
}

// The user's own account, proposed at the opening, typed over without Enter: a method chosen
// afterwards, which proposes no account of its own, leaves what the clerk typed.
TEST_F(FormaBaixaFinanceiraViewTest, AnAccountTypedOverStaysWhenAMethodIsChosen)
{
    // Both proposals answer 304, so nothing replaces the user's account 7 and method 51 proposes
    // no account of its own.
    backend.on("GET", "/usuario-forma-baixa-conta/forma-baixa/7", FakeReply::empty(304));
    backend.on("GET", "/usuario-forma-baixa-conta/conta/51", FakeReply::empty(304));
    open(QStringLiteral("R"), 7);
    ASSERT_EQ(item("EditConta").Id, 7);

    // Selecting first makes the typed text replace the shown account name. No Enter follows, so
    // the text is never looked up.
    dialog->EditConta->selectAll();
    typeText(dialog->EditConta, QStringLiteral("CAIXA"));
    escolher("02");

    EXPECT_EQ(item("EditListaFormaPagamento").Id, 51);
    EXPECT_EQ(dialog->EditConta->text(), QStringLiteral("CAIXA"));
    // The typed text stays shown while the control holds no account id.
    EXPECT_EQ(item("EditConta").Id, 0);
}

// Opening the dialog reads the method's default, the account it proposes and that account, each
// once: the account is proposed once the controls are cleared, not also while they are.
TEST_F(FormaBaixaFinanceiraViewTest, OpeningReadsTheMethodItsAccountAndTheAccountOnce)
{
    backend.on("GET",
               "/usuario-forma-baixa-conta/conta/50",
               FakeReply::json(R"({"id":4,"idConta":12,"listaFormaPagamento":50})"));
    // Taken after SetUp's login, so only the requests made by the opening are compared.
    const std::size_t antes = backend.requests().size();
    open(QStringLiteral("R"));

    // The lookup by code (id 0) comes first, then the method's proposal, then the account that
    // proposal names. Each appears once.
    EXPECT_EQ(pedidosDesde(antes),
              (std::vector<std::string> { "GET /lista-sistema/pesquisa/0",
                                          "GET /usuario-forma-baixa-conta/conta/50",
                                          "GET /conta/pesquisa/12" }));
    EXPECT_EQ(item("EditListaFormaPagamento").Id, 50);
    EXPECT_EQ(item("EditConta").Id, 12);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The user's own proposal needs nothing the method's read brings: it goes out while the method's
// reply is still on its way; the method's own proposal, which the user's replaces, is not read,
// and every read of the opening is made once.
TEST_F(FormaBaixaFinanceiraViewTest, TheUsersOwnProposalGoesOutBesideTheMethodsRead)
{
    // The user's own proposal names account 7 and method 50. Method 50's own proposal is
    // registered too, so its absence from the reads below shows it was skipped.
    const char *const propria = "/usuario-forma-baixa-conta/forma-baixa/7";
    backend.on("GET", propria, FakeReply::json(R"({"id":3,"idConta":7,"listaFormaPagamento":50})"));
    backend.on("GET",
               "/usuario-forma-baixa-conta/conta/50",
               FakeReply::json(R"({"id":4,"idConta":12,"listaFormaPagamento":50})"));
    // Holds the reply to the method lookup until released, while other requests are answered in
    // the meantime.
    HeldReply metodo(backend,
                     "GET",
                     "/lista-sistema/pesquisa/0",
                     FakeReply::json(R"({"id":50,"codigo":"01","descricao":"DINHEIRO"})"),
                     HeldReply::TOthers::Answered);
    // The method's reply is let go once the user's proposal was asked, or after three seconds.
    bool lado = false;
    // Started before the opening. It bounds the wait to three seconds, so a dialog that never asks
    // for the user's proposal fails the check on lado instead of hanging.
    QElapsedTimer relogio;
    relogio.start();
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // Nothing to decide until the method's request has arrived and is being held.
        if (backend.count("GET", "/lista-sistema/pesquisa/0") == 0)
            return;
        // True only if the user's proposal was asked for while the method's reply was still held,
        // that is, the two reads went out side by side.
        lado = backend.count("GET", propria) == 1;
        if (lado || relogio.elapsed() > 3000) {
            vigia.stop();
            metodo.release();
        }
    });
    // Polls every 5 ms. A QTimer fires only while the event loop runs, so it acts during the
    // opening's waits.
    vigia.start(5);
    const std::size_t antes = backend.requests().size();
    open(QStringLiteral("R"), 7);
    // Releases the method's reply in case the timer had not done so yet, so no reply stays held
    // after the opening.
    metodo.release();

    EXPECT_TRUE(lado);
    std::vector<std::string> lidas = pedidosDesde(antes);
    // Sorted because the two reads go out side by side in no fixed order. Only the set of reads is
    // compared, each present once.
    std::sort(lidas.begin(), lidas.end());
    EXPECT_EQ(lidas,
              (std::vector<std::string> { "GET /conta/pesquisa/7",
                                          "GET /lista-sistema/pesquisa/0",
                                          "GET /usuario-forma-baixa-conta/forma-baixa/7" }));
    EXPECT_EQ(item("EditListaFormaPagamento").Id, 50);
    // Account 7 comes from the user's proposal; the account 12 that method 50 would propose never
    // applies.
    EXPECT_EQ(item("EditConta").Id, 7);
}

// One row of the proposal-failure table: a name for the test, the reply to the user's proposal,
// and the text expected to be told.
struct ProposalFailure
{
    const char *name;
    FakeReply reply;
    const char *told; // null: no proposal, nothing to tell
};

// Lets googletest print a row by its name in failure output instead of dumping its bytes.
void PrintTo(const ProposalFailure &row, std::ostream *out)
{
    *out << row.name;
}

class FormaBaixaFinanceiraProposalTest : public FormaBaixaFinanceiraViewTest,
                                         public ::testing::WithParamInterface<ProposalFailure>
{
};

// No proposal, or one that cannot be read, proposes nothing: the method stays "01" and the
// account the user's own. A read that failed is told as itself; none is nothing to tell.
TEST_P(FormaBaixaFinanceiraProposalTest, AFailedProposalIsToldAndChangesNothing)
{
    // Each row replaces only the reply to account 7's proposal; the rest of the back end is as
    // SetUp left it.
    backend.on("GET", "/usuario-forma-baixa-conta/forma-baixa/7", GetParam().reply);
    open(QStringLiteral("R"), 7);
    EXPECT_EQ(item("EditListaFormaPagamento").Id, 50);
    EXPECT_EQ(item("EditConta").Id, 7);
    // A null told means no message at all; otherwise exactly that one text is expected.
    EXPECT_EQ(dialogs.messageTexts(),
              GetParam().told ? QStringList { QString::fromUtf8(GetParam().told) }
                              : QStringList {});
}

// A 500's text is shown as it came. A 200 that is not JSON is told along with its status. A 304
// and a 404 both mean no proposal and tell nothing.
const ProposalFailure proposalFailures[] = {
    { "ServerError", FakeReply::text("ERROR:Falha interna.", 500), "ERROR:Falha interna." },
    { "NotJson",
      FakeReply::text("<html>proxy</html>"),
      "ERROR:Resposta inválida do servidor (status 200)." },
    { "NotModified", FakeReply::empty(304), nullptr },
    { "NoProposal", FakeReply::text("WARNING:Informações não localizadas.", 404), nullptr },
};

// Test names come from the rows' name fields, which are plain identifiers as googletest requires.
INSTANTIATE_TEST_SUITE_P(Failures,
                         FormaBaixaFinanceiraProposalTest,
                         ::testing::ValuesIn(proposalFailures),
                         [](const auto &info) { return std::string(info.param.name); });

// A panel row: the title kind, the method code, and the panel names paineis() should list (empty
// for none).
struct PainelCase
{
    const char *name;
    const char *tipo;
    const char *codigo;
    QStringList paineis;
};

void PrintTo(const PainelCase &row, std::ostream *out)
{
    *out << row.name;
}

class FormaBaixaFinanceiraPainelTest : public FormaBaixaFinanceiraViewTest,
                                       public ::testing::WithParamInterface<PainelCase>
{
};

// Chooses the method and checks the panels, then clears the method, which must hide every panel
// again.
TEST_P(FormaBaixaFinanceiraPainelTest, TheMethodAndTheTitleKindShowOnePanel)
{
    open(QLatin1String(GetParam().tipo));
    escolher(GetParam().codigo);
    EXPECT_EQ(paineis(), GetParam().paineis);
    item("EditListaFormaPagamento").Clear();
    EXPECT_TRUE(paineis().isEmpty());
}

// Cheque panels split by title kind: R shows the received cheque and D the issued one. Both card
// codes, "03" and "04", show the single card panel whatever the kind, and "01" shows none.
const PainelCase painelCases[] = {
    { "PlainLine", "R", "01", {} },
    { "ReceivedCheque", "R", "02", { "ChequeRecebimento" } },
    { "IssuedCheque", "D", "02", { "ChequePagamento" } },
    { "CreditCard", "R", "03", { "Cartao" } },
    { "DebitCard", "D", "04", { "Cartao" } },
    { "Pix", "R", "05", { "Pix" } },
};

INSTANTIATE_TEST_SUITE_P(Panels,
                         FormaBaixaFinanceiraPainelTest,
                         ::testing::ValuesIn(painelCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Each of the four saves fixes one field and leaves the next one wrong, so the four warnings
// arrive in the order the dialog checks the fields.
TEST_F(FormaBaixaFinanceiraViewTest, SaveChecksTheDateTheValueAndTheCard)
{
    open(QStringLiteral("R"));
    escolher("03");
    // With the date emptied, the first save is refused on Data.
    dialog->DateEditData->setIsEmpty(true);
    dialog->RectangleButtonGravarClick();
    dialog->DateEditData->setDate(EncodeDate(2025, 3, 1));
    // The date is now set, and an empty value makes the second save fail.
    dialog->EditValor->setText(QString());
    dialog->RectangleButtonGravarClick();
    dialog->EditValor->setText(QStringLiteral("0,00"));
    // "0,00" passes as a value; this eleven-digit CPF is one the dialog refuses as not filled
    // correctly.
    item("EditCpfCnpj").SetValueControl(QStringLiteral("12345678900"));
    dialog->RectangleButtonGravarClick();
    // A CPF the dialog accepts, and a card number that differs from the accepted one only in its
    // last digit, which breaks the Luhn check digit.
    item("EditCpfCnpj").SetValueControl(QStringLiteral("52998224725"));
    dialog->EditNumeroCartao->setText(QStringLiteral("4111111111111112"));
    dialog->RectangleButtonGravarClick();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { "WARNING:Campo Data não preenchido.",
                             "WARNING:Campo Valor não preenchido.",
                             "WARNING:Campo CPF/CNPJ não está preenchido corretamente.",
                             "WARNING:Campo Número Cartão não está preenchido corretamente." }));
    // None of the four refused saves left a record.
    EXPECT_EQ(linhas->DataSetInfo().RecordCount(), 0);

    dialogs.clearMessages();
    // The same card ending in 1, now with a CVV, is saved: one success message and one record.
    dialog->EditNumeroCartao->setText(QStringLiteral("4111111111111111"));
    dialog->EditCvv->setText(QStringLiteral("123"));
    dialog->RectangleButtonGravarClick();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    ASSERT_EQ(linhas->DataSetInfo().RecordCount(), 1);
    linhas->DataSetInfo().First();
    // Method "03" is saved as row 52 with code 3. The zero value is kept as "0", so the total of
    // the lines is 0, and the cheque columns stay empty.
    EXPECT_EQ(column("CODIGO_FORMA_PAGAMENTO"), QStringLiteral("3"));
    EXPECT_EQ(column("LISTA_FORMA_PAGAMENTO"), QStringLiteral("52"));
    EXPECT_EQ(column("VALOR"), QStringLiteral("0"));
    EXPECT_EQ(column("NUMERO_CARTAO"), QStringLiteral("4111111111111111"));
    EXPECT_EQ(column("CPF_CNPJ"), QStringLiteral("52998224725"));
    EXPECT_EQ(column("CVV"), QStringLiteral("123"));
    EXPECT_EQ(column("NUMERO_CHEQUE_PAGAMENTO"), QString());
    EXPECT_EQ(linhas->GetTotalFormaBaixa(), 0);
}

// "Gravar" asks for no permission and keeps the look of the theme's action buttons: a clerk who is
// no administrator clicks it and the line is kept.
TEST_F(FormaBaixaFinanceiraViewTest, GravarLooksLikeAnActionButtonAndAClickKeepsTheLine)
{
    open(QStringLiteral("R"));
    // The button and its label take the theme's secondary colours and secondary font.
    const TThemeApp &theme = TThemeApp::Instance();
    EXPECT_EQ(dialog->RectangleButtonGravar->fillColor(), theme.ColorApp().SecondaryColor);
    EXPECT_EQ(dialog->LabelGravar->fontColor(), theme.ColorApp().TextSecondaryColor);
    EXPECT_EQ(dialog->LabelGravar->font(), theme.FontApp().SecondaryFont());
    escolher("01");

    // click() goes through the rectangle's own click path rather than the handler the other tests
    // call directly.
    dialog->RectangleButtonGravar->click();

    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(linhas->DataSetInfo().RecordCount(), 1);
    // The click caused no permission read.
    EXPECT_EQ(backend.count("GET", "/form-permission"), 0u);
}

// A line's date or a cheque's date typed in part ("05/03/20") is no date: the line is refused
// naming the field, nothing is kept and no success is shown.
TEST_F(FormaBaixaFinanceiraViewTest, ADateTypedInPartRefusesTheLine)
{
    // Each row uses a pointer to member to name the dialog date edit to spoil, plus the field name
    // the warning must carry.
    struct Case
    {
        const char *tipo;
        const char *codigo;
        TDateEdit *TFormSubViewFormaBaixaFinanceira::*data;
        const char *campo;
    };
    for (const Case &row :
         { Case { "R", "01", &TFormSubViewFormaBaixaFinanceira::DateEditData, "Data" },
           Case { "R",
                  "02",
                  &TFormSubViewFormaBaixaFinanceira::DateEditDataChequeRecebimento,
                  "Data Cheque" },
           Case { "R",
                  "02",
                  &TFormSubViewFormaBaixaFinanceira::DateEditVencimentoChequeRecebimento,
                  "Vencimento" },
           Case { "D",
                  "02",
                  &TFormSubViewFormaBaixaFinanceira::DateEditVencimentoChequePagamento,
                  "Vencimento" } }) {
        // Each row reopens the dialog over the same presenter. Its table stays empty because every
        // save is refused.
        open(QLatin1String(row.tipo));
        escolher(row.codigo);
        // Both cheque numbers are filled, so the spoiled date is the only invalid field whichever
        // cheque panel shows.
        dialog->EditNumeroChequeRecebimento->setText(QStringLiteral("345"));
        dialog->EditNumeroChequePagamento->setText(QStringLiteral("346"));
        TDateEdit *data = (*dialog).*row.data;
        // The edit is emptied and the cursor moved to its start before six digits go in: day,
        // month and two year digits, which is not a whole date.
        data->setIsEmpty(true);
        data->setFocus();
        data->setCursorPosition(0);
        typeText(data, QStringLiteral("050320"));
        // Cleared after the setup, so only the messages from the save are compared.
        dialogs.clearMessages();

        dialog->RectangleButtonGravarClick();

        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { QStringLiteral("WARNING:O campo %1 não possui um valor válido.")
                                    .arg(QLatin1String(row.campo)) })
            << row.campo;
        EXPECT_EQ(linhas->DataSetInfo().RecordCount(), 0) << row.campo;
    }
}

// A cheque number is a whole number: one with a dash or a letter, or past what the number holds,
// is refused naming the field, never kept to go as number 0.
TEST_F(FormaBaixaFinanceiraViewTest, AChequeNumberThatIsNoWholeNumberRefusesTheLine)
{
    // Each bad number is tried for both title kinds, each time on a freshly opened dialog.
    for (const char *tipo : { "R", "D" })
        for (const QString &numero : { QStringLiteral("123456-7"),
                                       QStringLiteral("3000000000"),
                                       QStringLiteral("CH1234") }) {
            open(QLatin1String(tipo));
            escolher("02");
            // The title kind decides which cheque panel shows, and so which edit receives the
            // number.
            TEdit *edit = QLatin1String(tipo) == u"R" ? dialog->EditNumeroChequeRecebimento
                                                      : dialog->EditNumeroChequePagamento;
            // "3000000000" is above 2147483647, the largest signed 32-bit value; the other two
            // contain a dash or letters.
            typeText(edit, numero);
            dialogs.clearMessages();

            dialog->RectangleButtonGravarClick();

            // The streamed text names the kind and the number when a check fails.
            EXPECT_EQ(dialogs.messageTexts(),
                      QStringList { "WARNING:O campo Número Cheque não possui um valor válido." })
                << tipo << " " << numero.toStdString();
            EXPECT_EQ(linhas->DataSetInfo().RecordCount(), 0)
                << tipo << " " << numero.toStdString();
        }
}

TEST_F(FormaBaixaFinanceiraViewTest, AReceivedChequeKeepsItsBankAndFields)
{
    open(QStringLiteral("R"));
    escolher("02");
    dialog->EditNumeroChequeRecebimento->setText(QStringLiteral("345"));
    item("EditAgencia").SetValueControl(QStringLiteral("0123"));
    dialog->RectangleButtonGravarClick();
    ASSERT_EQ(linhas->DataSetInfo().RecordCount(), 1);
    linhas->DataSetInfo().First();
    // No bank was chosen, so ID_BANCO is 0. The agency keeps its leading zero as typed, and the
    // total is the 150 set by open().
    EXPECT_EQ(column("ID_BANCO"), QStringLiteral("0"));
    EXPECT_EQ(column("AGENCIA"), QStringLiteral("0123"));
    EXPECT_EQ(column("NUMERO_CHEQUE_RECEBIMENTO"), QStringLiteral("345"));
    EXPECT_DOUBLE_EQ(linhas->GetTotalFormaBaixa(), 150);
}

TEST_F(FormaBaixaFinanceiraViewTest, AnAutomaticLineNeedsAnAccountAndSaysNothing)
{
    open(QStringLiteral("R"));
    // With no user account, no automatic line is made and nothing is said.
    dialog->addFormaBaixaAutomaticamente();
    EXPECT_EQ(linhas->DataSetInfo().RecordCount(), 0);

    // Reopened with account 7 over the same presenter, whose table is still empty.
    open(QStringLiteral("R"), 7);
    dialog->addFormaBaixaAutomaticamente();
    ASSERT_EQ(linhas->DataSetInfo().RecordCount(), 1);
    linhas->DataSetInfo().First();
    EXPECT_EQ(column("ID_CONTA"), QStringLiteral("7"));
    EXPECT_EQ(column("VALOR"), QStringLiteral("150"));
    // The automatic line takes the default method "01" (code 1), the value 150 and the account the
    // fallback names.
    EXPECT_EQ(column("CODIGO_FORMA_PAGAMENTO"), QStringLiteral("1"));
    EXPECT_EQ(column("CONTA"), QStringLiteral("CONTA 7"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// How the method is left before "Gravar": its clear button (which puts the default "01" back as
// text, with no row behind it), emptied, or a text typed without Enter.
enum class TMetodoDeixado { Limpo, Vazio, Digitado };

// A row of the method-left table: how the method is left, the text typed in the Digitado case, the
// saved method row, and the messages the save must give.
struct MetodoDeixadoCase
{
    const char *name;
    TMetodoDeixado deixado;
    const char *digitado;
    std::int64_t lista; // the method's row saved; 0: the line is refused
    QStringList mensagens;
};

void PrintTo(const MetodoDeixadoCase &row, std::ostream *out)
{
    *out << row.name;
}

class FormaBaixaFinanceiraMetodoTest : public FormaBaixaFinanceiraViewTest,
                                       public ::testing::WithParamInterface<MetodoDeixadoCase>
{
};

// A line is saved with the row of the method its text names, or refused: never with no method,
// which the settlement would refuse later. The account chosen stays.
TEST_P(FormaBaixaFinanceiraMetodoTest, TheMethodShownIsLookedUpOrTheLineRefused)
{
    const MetodoDeixadoCase &row = GetParam();
    // Method "05" would propose account 12.
    backend.on("GET",
               "/usuario-forma-baixa-conta/conta/54",
               FakeReply::json(R"({"id":4,"idConta":12,"listaFormaPagamento":54})"));
    open(QStringLiteral("R"));
    // Shown so that the edit's clear button and the typing act on a visible widget.
    dialog->show();
    // Account 9 is set before the method is touched. The final check then shows that the method's
    // lookup leaves it in place, even for "05".
    item("EditConta").SetValueControl(QStringLiteral("9"));
    TEdit *forma = dialog->EditListaFormaPagamento;
    switch (row.deixado) {
    case TMetodoDeixado::Limpo:
        // Only the edit's clear button is clicked; any other button on the edit is left alone.
        for (TEditButton *button : forma->buttons())
            if (button->kind() == TEditButtonKind::Clear)
                button->click();
        break;
    case TMetodoDeixado::Vazio:
        forma->clear();
        break;
    case TMetodoDeixado::Digitado:
        forma->clear();
        typeText(forma, QLatin1String(row.digitado));
        break;
    }
    // Every case starts the save with no method row held, whatever text the edit shows.
    ASSERT_EQ(item("EditListaFormaPagamento").Id, 0);

    dialog->RectangleButtonGravarClick();
    // Lets the events started by the save run out before the messages and the table are read.
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(), row.mensagens);
    TMemTable &linhasSalvas = linhas->DataSetInfo();
    // A refused line leaves the table empty.
    if (row.lista == 0) {
        EXPECT_EQ(linhasSalvas.RecordCount(), 0);
        return;
    }
    ASSERT_EQ(linhasSalvas.RecordCount(), 1);
    linhasSalvas.First();
    EXPECT_EQ(column("LISTA_FORMA_PAGAMENTO"), QString::number(row.lista));
    // The code follows from the row, so 54 gives 5.
    EXPECT_EQ(column("CODIGO_FORMA_PAGAMENTO"), QString::number(row.lista - 49));
    EXPECT_EQ(column("ID_CONTA"), QStringLiteral("9"));
}

// "09" reaches the fallback as 49 + 9 = 58, outside 50 to 54, so the lookup's warning comes first
// and the refusal after it. The emptied edit gives the refusal alone.
const MetodoDeixadoCase metodoDeixadoCases[] = {
    { "ClearedIsLookedUpByTheCodeItShows", TMetodoDeixado::Limpo, "", 50, { kSuccess } },
    { "EmptiedIsRefused",
      TMetodoDeixado::Vazio,
      "",
      0,
      { QStringLiteral("WARNING:O campo Forma da Movimentação não possui um valor válido.") } },
    { "TypedWithoutEnterIsLookedUp", TMetodoDeixado::Digitado, "05", 54, { kSuccess } },
    { "TypedAndNotFoundIsRefused",
      TMetodoDeixado::Digitado,
      "09",
      0,
      { QStringLiteral("WARNING:Informações não localizadas."),
        QStringLiteral("WARNING:O campo Forma da Movimentação não possui um valor válido.\r\n") } },
};

INSTANTIATE_TEST_SUITE_P(Metodos,
                         FormaBaixaFinanceiraMetodoTest,
                         ::testing::ValuesIn(metodoDeixadoCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace receipts_app_view_sub_formabaixafinanceira
