#include "App.View.GeradorCobranca.h"

#include "App.Adapter.Frame.GeradorCobranca.h"
#include "App.Presenter.GeradorCobranca.h"
#include "Common.FilterClass.Cobranca.h"

#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.Contrato.Acoes.h"

#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ItemControl.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "CheckBox.h"
#include "Edit.h"
#include "Events.h"
#include "Label.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/FakeConnection.h"
#include "support/HeldReply.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include "WhenViewShown.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Texts the window is expected to show, compared whole against what ScriptedDialogs records; all
// but kOrdem carry a kind prefix.
const QString kConfirma
    = QStringLiteral("QUESTION:Confirma gerar cobranças para o(s) contrato(s)?");
const QString kCarne
    = QStringLiteral("QUESTION:Deseja realizar a impressão do carnê do período selecionado?");
const QString kInclusao
    = QStringLiteral("QUESTION:Deseja realizar a inclusão das carteiras na geração de parcelas?");
const QString kRemocao
    = QStringLiteral("QUESTION:Deseja realizar a remoção das carteiras na geração de parcelas?");
const QString kCompetenciaInvalida = QStringLiteral(
    "WARNING:O campo Competência Inicial ou Competência Final não possui um valor válido.");
const QString kOrdem = QStringLiteral(
    "Data de Competência Inicial não pode ser maior que a Data de Competência Final!");
const char *const kGeradorJanela = "/gerador-cobranca";
// A one-page reply with portfolios 650 and 651, used as the "/carteira" reply; several tests count
// their rows against these two.
const char *const kCarteiras = R"({"total":2,"pages":1,"listHelper":[)"
                               R"({"id":650,"descricao":"CARTEIRA CENTRO"},)"
                               R"({"id":651,"descricao":"CARTEIRA ZONA SUL"}]})";

// What the stand-in billing report window printed, with the filter it was given.
struct TImpressaoCarne
{
    QString Resource;
    QString IdPessoa;
    QString PeriodoInicial;
    QString PeriodoFinal;
};

std::vector<TImpressaoCarne> &impressoesCarne()
{
    static std::vector<TImpressaoCarne> printed;
    return printed;
}

// The billing report window until its library is linked here: it records each print.
class TFormCarneFilterReportTeste final : public TFormBase, public IFormCobrancaFilterReport
{
public:
    // Built under the class name of the report it stands in for.
    explicit TFormCarneFilterReportTeste(QWidget *AParent)
        : TFormBase(QStringLiteral("TFormCobrancaFilterReport"), AParent)
    { }
    bool IgnorePermission() override { return true; }
    TBaseFilterClass &ReportFilter() override { return m_filter; }
    // Copies the filter as it stands when printed, so the values the generator put into
    // ReportFilter() before printing are the ones the tests check.
    void PrintReportByResource(const QString &AResource) override
    {
        impressoesCarne().push_back(
            { AResource, m_filter.IdPessoa, m_filter.PeriodoInicial, m_filter.PeriodoFinal });
    }

private:
    TCobrancaFilterClass m_filter;
};

// Permission reply for the generator window in which only permissaoExtra1 varies;
// permissaoGerador(false) ends with "permissaoExtra1":false}, which the test on the updated-values
// button uses to expect a refusal.
std::string permissaoGerador(bool AExtra1)
{
    return std::string(R"({"id":0,"inserir":true,"editar":true,"remover":true,)"
                       R"("movimentar":true,"visualizar":true,"permissaoExtra1":)")
        + (AExtra1 ? "true" : "false") + "}";
}

class GeradorCobrancaViewTest : public ::testing::Test
{
protected:
    // waitIdle first lets events left over from an earlier test run out before the print record is
    // emptied.
    void SetUp() override
    {
        waitIdle();
        impressoesCarne().clear();
        // Each failure goes to TDravikHandleException::Handle; the earlier handler is kept and put
        // back in TearDown.
        previousHandler = SetApplicationExceptionHandler(
            [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
        // Not the administrator (id 1): the window's permissions come from the back end.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":2})"));
        backend.on("GET", "/form-permission", FakeReply::json(permissaoGerador(true)));
        backend.on("GET",
                   "/contrato/pesquisa/750",
                   FakeReply::json(R"({"id":750,"codigo":1001,"titular":"MARIA APARECIDA SOUZA",)"
                                   R"("idTitular":2})"));
        backend.on("GET", "/carteira", FakeReply::json(kCarteiras));
        backend.on("POST", kGeradorJanela, FakeReply::text("ok"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        // The main window is created, installed and shown before any test opens a form.
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
    }
    // Waits for the worker threads first, so no reply arrives in a destroyed view; then the view,
    // the application instance and pending deletions go while the main window still exists, and
    // only then the main window itself.
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
        SetApplicationExceptionHandler(previousHandler);
        impressoesCarne().clear();
    }

    // reset destroys any earlier window before the new one is stored, so each call leaves exactly
    // one fixture-owned window.
    TFormViewGeradorCobranca &create()
    {
        view.reset(TFormBase::Create<TFormViewGeradorCobranca>());
        return *view;
    }
    // Opens the window by class name through the application and then looks up the instance it
    // opened; that instance is not owned by the fixture.
    TFormViewGeradorCobranca &openFromMenu()
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, QStringLiteral("TFormViewGeradorCobranca"));
        auto *docked = dynamic_cast<TFormViewGeradorCobranca *>(
            application.FormOpened(QStringLiteral("TFormViewGeradorCobranca")));
        EXPECT_NE(docked, nullptr);
        // Usable once the clerk's permissions in it are in.
        EXPECT_TRUE(waitFor([docked] { return docked && !docked->IsOpening(); }));
        return *docked;
    }
    // Sets both competence fields through their item controls, as a picked value would be set,
    // without typing.
    static void
    competencias(TFormViewGeradorCobranca &AView, const QString &AInicial, const QString &AFinal)
    {
        AView.Presenter()
            .FindItemControl(QStringLiteral("EditCompetenciaInicial"))
            ->SetValueControl(AInicial);
        AView.Presenter()
            .FindItemControl(QStringLiteral("EditCompetenciaFinal"))
            ->SetValueControl(AFinal);
    }
    // Returns an empty object when nothing was posted, so listOf and value lookups give defaults
    // instead of dereferencing a null.
    QJsonObject lastGeracao() const
    {
        const auto post = backend.last("POST", kGeradorJanela);
        return post ? QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object()
                    : QJsonObject();
    }
    // FlushDeletes runs first so rows whose deletion is pending are gone, and hidden rows are
    // skipped, so only the rows the clerk sees are counted.
    static QList<TGeradorCobrancaFrameAdapter *> carteiras(const TFormViewGeradorCobranca &AView)
    {
        FlushDeletes();
        QList<TGeradorCobrancaFrameAdapter *> rows;
        for (auto *row :
             AView.VertScrollBoxCarteiras->findChildren<TGeradorCobrancaFrameAdapter *>())
            if (!row->isHidden())
                rows << row;
        return rows;
    }

    // backend precedes fake, which is built from it, and member construction follows declaration
    // order.
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    // Lives as long as the fixture; the booklet test that registers a null factory under the same
    // name expects its own registration to be the one used while it lives.
    const TClassRegistration report { QStringLiteral("TFormCobrancaFilterReport"),
                                      TFormFactory([](QWidget *AParent) -> TFormBase * {
                                          return TFormBase::Create<TFormCarneFilterReportTeste>(
                                              AParent);
                                      }) };
    std::unique_ptr<TFormPrincipalTeste> principal;
    std::unique_ptr<TFormViewGeradorCobranca> view;
    TApplicationExceptionHandler previousHandler;
};

TEST_F(GeradorCobrancaViewTest, LockedOnAContractGeneratesEveryMonthAndPrintsItsHoldersBooklet)
{
    TFormViewGeradorCobranca &form = create();
    // Reads "/contrato/pesquisa/750", fills the contract with the holder's name and IdPessoa 2,
    // and locks the contract, plan, portfolio and day fields.
    form.ExecuteAndDisableControl(750);
    waitIdle();
    EXPECT_EQ(form.EditContrato->text(), QStringLiteral("MARIA APARECIDA SOUZA"));
    EXPECT_EQ(form.IdPessoa(), 2);
    for (QWidget *locked : std::initializer_list<QWidget *> { form.EditContrato,
                                                              form.EditPlano,
                                                              form.EditCarteira,
                                                              form.EditDiaInicial,
                                                              form.EditDiaFinal })
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_TRUE(form.RectangleCarteiras->isHidden());
    EXPECT_TRUE(form.SpeedButtonAdicionarCarteiras->isHidden());
    // November 2024 to February 2025 covers four months.
    competencias(form, QStringLiteral("11/2024"), QStringLiteral("02/2025"));
    backend.clearRequests();
    // The first yes confirms the generation and the second accepts the booklet.
    dialogs.answerQuestions({ kYes, kYes });

    form.RectangleGerar->click();
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirma, kSuccess, kCarne }));
    // A new token right before the generation.
    std::vector<std::string> pedidos;
    for (const RecordedRequest &request : backend.requests())
        pedidos.push_back(request.method + ' ' + request.path);
    EXPECT_EQ(pedidos, (std::vector<std::string> { "POST /auth", "POST /gerador-cobranca" }));
    const QJsonObject body = lastGeracao();
    // One MMyyyy entry per month from 11/2024 to 02/2025: 112024, 122024, 012025, 022025.
    EXPECT_EQ(listOf(body, "periodoCompetencia"),
              (QJsonArray { "112024", "122024", "012025", "022025" }));
    EXPECT_TRUE(body.value("gerarCarne").toBool());
    EXPECT_EQ(listOf(body, "contratos"), QJsonArray { 750 });
    EXPECT_EQ(listOf(body, "carteiras"), QJsonArray());
    EXPECT_EQ(listOf(body, "planos"), QJsonArray());
    for (const char *flag : { "generateValoresParcelaPlano",
                              "generateValoresServicoContrato",
                              "generateValoresDependenteContrato",
                              "generateValoresDependentePlano" })
        EXPECT_TRUE(body.value(flag).toBool()) << flag;
    // The flags go out without the "is" of their property names.
    EXPECT_FALSE(body.contains("isGenerateValoresParcelaPlano"));
    EXPECT_FALSE(body.value("gerarComValoresAtualizados").toBool(true));
    EXPECT_FALSE(body.value("previsaoCalculoFinanceiroCarteira").toBool(true));
    // The day fields are locked and untouched, so diaInicial goes out as 0.
    EXPECT_EQ(body.value("diaInicial").toInt(-1), 0);
    // Everything was generated: the result block stays hidden.
    EXPECT_TRUE(form.MemoContratosNaoGerados->isHidden());
    EXPECT_TRUE(form.LabelTitleContratosNaoGerados->isHidden());

    ASSERT_EQ(impressoesCarne().size(), 1u);
    EXPECT_EQ(impressoesCarne()[0].Resource, QStringLiteral("carne"));
    // The holder id appears twice, joined by '#', and the period runs from the first day of the
    // first month to the last day of the last, in MM-dd-yyyy: 11-01-2024 to 02-28-2025, since 2025
    // is not a leap year.
    EXPECT_EQ(impressoesCarne()[0].IdPessoa, QStringLiteral("2#2"));
    EXPECT_EQ(impressoesCarne()[0].PeriodoInicial, QStringLiteral("11-01-2024#11-01-2024"));
    EXPECT_EQ(impressoesCarne()[0].PeriodoFinal, QStringLiteral("02-28-2025#02-28-2025"));
}

TEST_F(GeradorCobrancaViewTest, FromTheMenuOneMonthWithoutContractPrintsEveryonesBooklet)
{
    TFormViewGeradorCobranca &form = openFromMenu();
    // Both competences start at the current month.
    const QString mesAtual = QDate::currentDate().toString(QStringLiteral("MM/yyyy"));
    EXPECT_EQ(form.EditCompetenciaInicial->text(), mesAtual);
    EXPECT_EQ(form.EditCompetenciaFinal->text(), mesAtual);
    // The plan-installment checkbox is hidden but stays checked, so its flag still goes out as
    // true.
    EXPECT_TRUE(form.CheckBoxIsGenerateValoresParcelaPlano->isHidden());
    EXPECT_TRUE(form.CheckBoxIsGenerateValoresParcelaPlano->isChecked());
    competencias(form, QStringLiteral("03/2025"), QStringLiteral("03/2025"));
    form.EditDiaInicial->setText(QStringLiteral("05"));
    form.MemoDescricaoCobranca->setText(QStringLiteral("REAJUSTE"));
    dialogs.answerQuestions({ kYes, kYes });

    // The updated-values button sends gerarComValoresAtualizados true and gerarCarne false, yet it
    // still asks about the booklet and prints it.
    form.RectangleGerarValoresAtualizados->click();
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirma, kSuccess, kCarne }));
    const QJsonObject body = lastGeracao();
    EXPECT_EQ(listOf(body, "periodoCompetencia"), QJsonArray { "032025" });
    EXPECT_FALSE(body.value("gerarCarne").toBool(true));
    EXPECT_TRUE(body.value("gerarComValoresAtualizados").toBool());
    EXPECT_EQ(listOf(body, "contratos"), QJsonArray());
    EXPECT_EQ(body.value("diaInicial").toInt(), 5);
    // The memo's text comes back with a trailing "\r\n".
    EXPECT_EQ(body.value("descricaoCobranca").toString(), QStringLiteral("REAJUSTE\r\n"));
    ASSERT_EQ(impressoesCarne().size(), 1u);
    // With no contract the holder is 0, "0#0", which prints every holder's booklet; March 2025
    // ends on 03-31.
    EXPECT_EQ(impressoesCarne()[0].IdPessoa, QStringLiteral("0#0"));
    EXPECT_EQ(impressoesCarne()[0].PeriodoInicial, QStringLiteral("03-01-2025#03-01-2025"));
    EXPECT_EQ(impressoesCarne()[0].PeriodoFinal, QStringLiteral("03-31-2025#03-31-2025"));
}

struct RespostaJanelaCase
{
    const char *name;
    FakeReply reply;
    // The messages in the order shown, questions included.
    QStringList messages;
    // The result memo's text, shown with its title; empty: both stay hidden.
    QString naoGerados;
};

void PrintTo(const RespostaJanelaCase &row, std::ostream *out)
{
    *out << row.name;
}

class GeradorCobrancaRespostaViewTest : public GeradorCobrancaViewTest,
                                        public ::testing::WithParamInterface<RespostaJanelaCase>
{
};

TEST_P(GeradorCobrancaRespostaViewTest, ReplyIsShownAndTheBookletOfferedOnlyAfterSuccess)
{
    backend.on("POST", kGeradorJanela, GetParam().reply);
    TFormViewGeradorCobranca &form = create();
    // Yes confirms the generation and no declines the booklet, so no row should print anything.
    dialogs.answerQuestions({ kYes, kNo });

    form.RectangleGerar->click();
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(), GetParam().messages);
    // The memo and its title show or hide together, hidden exactly when naoGerados is empty.
    EXPECT_EQ(form.MemoContratosNaoGerados->isHidden(), GetParam().naoGerados.isEmpty());
    EXPECT_EQ(form.LabelTitleContratosNaoGerados->isHidden(), GetParam().naoGerados.isEmpty());
    EXPECT_EQ(form.MemoContratosNaoGerados->text(), GetParam().naoGerados);
    if (!GetParam().naoGerados.isEmpty()) {
        EXPECT_EQ(form.LabelTitleContratosNaoGerados->text(),
                  QStringLiteral("ATENÇÃO!! CONTRATOS NÃO GERADOS"));
        EXPECT_TRUE(form.MemoContratosNaoGerados->isReadOnly());
    }
    EXPECT_TRUE(impressoesCarne().empty());
}

// A refusal shows its text after the confirmation, with no success message and no booklet
// question; every other reply counts as a success.
const RespostaJanelaCase kRespostasJanela[] = {
    { "OkKeepsTheResultHidden", FakeReply::text("OK"), { kConfirma, kSuccess, kCarne }, {} },
    { "MessageShowsTheContractsLeftOut",
      FakeReply::json(R"({"corpoMensagem":"CONTRATO 1850: SEM CARTEIRA."})"),
      { kConfirma, kSuccess, kCarne },
      QStringLiteral("CONTRATO 1850: SEM CARTEIRA.") },
    { "OtherTextCountsAsDone", FakeReply::text("PROCESSADO"), { kConfirma, kSuccess, kCarne }, {} },
    { "RefusalShowsItsTextAndNoSuccess",
      FakeReply::text("WARNING:Competência já gerada.", 400),
      { kConfirma, QStringLiteral("WARNING:Competência já gerada.") },
      {} },
};

INSTANTIATE_TEST_SUITE_P(Replies,
                         GeradorCobrancaRespostaViewTest,
                         ::testing::ValuesIn(kRespostasJanela),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeradorCobrancaViewTest, NoServerShowsTheUnavailableTextAndNoSuccess)
{
    TFormViewGeradorCobranca &form = create();
    // The backend goes away after the window was created, so the connection stays alive with
    // nothing behind it; one answer is enough because the failure ends the flow before the booklet
    // question.
    auto gone = std::make_unique<FakeBackend>();
    FakeConnection unreachable { *gone };
    gone.reset();
    dialogs.answerQuestion(kYes);

    form.RectangleGerar->click();
    waitIdle();

    ASSERT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_EQ(dialogs.messageTexts()[0], kConfirma);
    EXPECT_TRUE(dialogs.messageTexts()[1].startsWith(
        QStringLiteral("ERROR:Servidor indisponível no momento.")))
        << dialogs.messageTexts()[1].toStdString();
}

struct CompetenciaCase
{
    const char *name;
    const char *inicial;
    const char *final;
    // The last message; nothing is sent after it.
    QString message;
};

void PrintTo(const CompetenciaCase &row, std::ostream *out)
{
    *out << row.name;
}

class GeradorCompetenciaTest : public GeradorCobrancaViewTest,
                               public ::testing::WithParamInterface<CompetenciaCase>
{
};

TEST_P(GeradorCompetenciaTest, RefusesBadCompetencesBeforeSendingAnything)
{
    const CompetenciaCase &row = GetParam();
    TFormViewGeradorCobranca &form = create();
    competencias(form, QString::fromLatin1(row.inicial), QString::fromLatin1(row.final));
    // The order is checked once the generation is confirmed.
    dialogs.answerQuestion(row.message == kOrdem ? kYes : kNo);

    form.RectangleGerar->click();
    waitIdle();

    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(dialogs.messageTexts().last(), row.message);
    EXPECT_EQ(backend.count("POST", kGeradorJanela), 0u);
}

// Month 13, year 1899, month 00 and an empty final month fail before the confirmation; 03/2025
// after 02/2025 fails only once the generation is confirmed; year 2900 passes, its last message is
// the confirmation itself, and answering no to it sends nothing.
const CompetenciaCase kCompetencias[] = {
    { "InitialMonthThirteen", "13/2025", "03/2025", kCompetenciaInvalida },
    { "InitialYear1899", "01/1899", "03/2025", kCompetenciaInvalida },
    { "FinalMonthZero", "01/2025", "00/2025", kCompetenciaInvalida },
    { "FinalCleared", "01/2025", "", kCompetenciaInvalida },
    { "FinalBeforeInitial", "03/2025", "02/2025", kOrdem },
    { "Year2900Passes", "01/2900", "12/2900", kConfirma },
};

INSTANTIATE_TEST_SUITE_P(Competences,
                         GeradorCompetenciaTest,
                         ::testing::ValuesIn(kCompetencias),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeradorCobrancaViewTest, PortfolioListFeedsTheGenerationAndIsClearedAfterIt)
{
    TFormViewGeradorCobranca &form = openFromMenu();
    dialogs.answerQuestion(kYes);
    // The yes answers the question about including the portfolios.
    form.SpeedButtonAdicionarCarteiras->click();
    waitIdle();
    ASSERT_EQ(carteiras(form).size(), 2);
    EXPECT_EQ(carteiras(form)[0]->LabelDescricao->text(), QStringLiteral("CARTEIRA CENTRO"));
    // The id is shown padded with zeros to ten digits: 650 becomes "0000000650".
    EXPECT_EQ(carteiras(form)[0]->LabelID->text(), QStringLiteral("0000000650"));
    // A list of portfolios excludes the single one.
    EXPECT_FALSE(form.EditCarteira->isEnabled());

    dialogs.answerQuestion(kYes);
    // The yes before this click answers the removal question for that row.
    carteiras(form)[0]->SpeedButtonRemove->click();
    waitIdle();
    ASSERT_EQ(carteiras(form).size(), 1);
    EXPECT_EQ(carteiras(form)[0]->LabelDescricao->text(), QStringLiteral("CARTEIRA ZONA SUL"));
    EXPECT_FALSE(form.EditCarteira->isEnabled());

    dialogs.clearMessages();
    // Yes confirms and no declines the booklet; only 651 remains to be sent, and afterwards the
    // list is cleared and the single portfolio field is free again.
    dialogs.answerQuestions({ kYes, kNo });
    form.RectangleGerar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirma, kSuccess, kCarne }));
    EXPECT_EQ(listOf(lastGeracao(), "carteiras"), QJsonArray { 651 });
    EXPECT_TRUE(carteiras(form).isEmpty());
    EXPECT_TRUE(form.EditCarteira->isEnabled());

    // Nothing left to clear.
    dialogs.clearMessages();
    // With an empty list the button warns without asking anything.
    form.SpeedButtonRemoverCarteiras->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Não há carteiras para limpar.") });
}

TEST_F(GeradorCobrancaViewTest, RemovingTheLastPortfolioFreesTheSinglePortfolioAgain)
{
    backend.on("GET",
               "/carteira",
               FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                               R"({"id":650,"descricao":"CARTEIRA CENTRO"}]})"));
    TFormViewGeradorCobranca &form = openFromMenu();
    dialogs.answerQuestion(kYes);
    form.SpeedButtonAdicionarCarteiras->click();
    waitIdle();
    ASSERT_EQ(carteiras(form).size(), 1);

    dialogs.answerQuestion(kYes);
    carteiras(form)[0]->SpeedButtonRemove->click();
    waitIdle();
    EXPECT_TRUE(carteiras(form).isEmpty());
    EXPECT_TRUE(form.EditCarteira->isEnabled());
    // Both questions were asked and no warning followed.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kInclusao, kRemocao }));
}

// A single portfolio typed and left with Tab is the clerk's choice all the same: "Adicionar
// carteiras" refuses to list others, reads none and leaves the typed portfolio as it is.
TEST_F(GeradorCobrancaViewTest, APortfolioTypedWithoutEnterKeepsOthersFromBeingAdded)
{
    backend.on("GET",
               "/carteira/pesquisa/650",
               FakeReply::json(R"({"id":650,"descricao":"CARTEIRA CENTRO"})"));
    TFormViewGeradorCobranca &form = openFromMenu();
    form.EditCarteira->setFocus();
    form.EditCarteira->clear();
    typeText(form.EditCarteira, QStringLiteral("650"));
    // Tab leaves the field without Enter; the lookup on "/carteira/pesquisa/650" still sets the
    // item control's Id to 650.
    pressKey(form.EditCarteira, Qt::Key_Tab);
    waitIdle();
    dialogs.clearMessages();
    // Cleared here so the "/carteira" count below measures only what the add button does.
    backend.clearRequests();

    dialogs.answerQuestion(kYes);
    form.SpeedButtonAdicionarCarteiras->click();
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kInclusao,
                             QStringLiteral("WARNING:Não é possível incluir outras carteiras com "
                                            "uma carteira única selecionada.") }));
    EXPECT_EQ(backend.count("GET", "/carteira"), 0u);
    EXPECT_TRUE(carteiras(form).isEmpty());
    EXPECT_EQ(form.Presenter().FindItemControl(QStringLiteral("EditCarteira"))->Id, 650);
    EXPECT_TRUE(form.EditCarteira->isEnabled());
}

// "Adicionar carteiras" on a slow link: while the portfolios are read, a single portfolio chosen
// in "Carteira" would be emptied by the rows that come. The field is not offered meanwhile, and
// the generation goes for the portfolios listed.
TEST_F(GeradorCobrancaViewTest, NoSinglePortfolioIsTakenAwayByThePortfoliosComingLate)
{
    backend.on("GET",
               "/carteira/pesquisa/650",
               FakeReply::json(R"({"id":650,"descricao":"CARTEIRA CENTRO"})"));
    TFormViewGeradorCobranca &form = openFromMenu();
    TItemControl *carteira = form.Presenter().FindItemControl(QStringLiteral("EditCarteira"));
    bool escolhida = false;
    {
        // Holds the "/carteira" reply until the block ends while other requests are still
        // answered, so the read stays pending while the clerk acts.
        HeldReply lista(
            backend, "GET", "/carteira", FakeReply::json(kCarteiras), HeldReply::TOthers::Answered);
        dialogs.answerQuestion(kYes);
        form.SpeedButtonAdicionarCarteiras->click();
        // Once the request has arrived, the reply is still held, and the field's state now is the
        // state during the read.
        ASSERT_TRUE(waitFor([this] { return backend.count("GET", "/carteira") == 1; }));
        // The clerk chooses the single portfolio where the window offers it.
        escolhida = form.EditCarteira->isEnabled();
        if (escolhida) {
            form.EditCarteira->setFocus();
            typeText(form.EditCarteira, QStringLiteral("650"));
            pressKey(form.EditCarteira, Qt::Key_Return);
            ASSERT_TRUE(waitFor([carteira] { return carteira->Id == 650; }));
        }
    }
    waitIdle();

    // Two separate checks: the first catches a chosen portfolio being emptied by the rows, the
    // second catches the field being offered at all during the read.
    EXPECT_TRUE(!escolhida || carteira->Id == 650)
        << "the portfolio chosen while the portfolios were read was emptied by their rows";
    EXPECT_FALSE(escolhida) << "the single portfolio was offered while the portfolios were read";
    EXPECT_EQ(carteiras(form).size(), 2);
    EXPECT_FALSE(form.EditCarteira->isEnabled());
}

// "Remover carteiras" pressed while the portfolios asked for are still being read (they come a
// moment later): the portfolios are removed once in, and never go into the generation.
TEST_F(GeradorCobrancaViewTest, PortfoliosRemovedWhileTheyAreReadStayRemoved)
{
    TFormViewGeradorCobranca &form = openFromMenu();
    {
        HeldReply lista(
            backend, "GET", "/carteira", FakeReply::json(kCarteiras), HeldReply::TOthers::Answered);
        dialogs.answerQuestion(kYes);
        form.SpeedButtonAdicionarCarteiras->click();
        ASSERT_TRUE(waitFor([this] { return backend.count("GET", "/carteira") == 1; }));
        dialogs.clearMessages();
        // Releases the held reply 100 ms later, so the removal click below is handled while the
        // read is still pending.
        QTimer::singleShot(100, &form, [&lista] { lista.release(); });
        dialogs.answerQuestion(kYes);
        form.SpeedButtonRemoverCarteiras->click();
        waitIdle();
    }
    waitIdle();

    // Only the removal question appears: the add question was cleared before, and there is no
    // warning about an empty list.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kRemocao });
    EXPECT_TRUE(carteiras(form).isEmpty());
    EXPECT_TRUE(form.EditCarteira->isEnabled());
    dialogs.clearMessages();
    dialogs.answerQuestions({ kYes, kNo });
    form.RectangleGerar->click();
    waitIdle();
    ASSERT_EQ(backend.count("POST", kGeradorJanela), 1u);
    // The portfolios that came in after the removal are not sent.
    EXPECT_EQ(listOf(lastGeracao(), "carteiras"), QJsonArray());
}

TEST_F(GeradorCobrancaViewTest, WithoutTheFirstExtraPermissionUpdatedValuesAreRefused)
{
    backend.on("GET", "/form-permission", FakeReply::json(permissaoGerador(false)));
    TFormViewGeradorCobranca &form = create();

    // Without permissaoExtra1 the updated-values button warns before any question and posts
    // nothing.
    form.RectangleGerarValoresAtualizados->click();
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Seu usuário não possui permissão neste "
                                           "recurso.") });
    EXPECT_EQ(backend.count("POST", kGeradorJanela), 0u);
}

TEST_F(GeradorCobrancaViewTest, TypedContractThatWasNotFoundIsRefused)
{
    TFormViewGeradorCobranca &form = openFromMenu();
    TItemControl *contrato = form.Presenter().FindItemControl(QStringLiteral("EditContrato"));
    // The number typed is a contract code the back end does not know: looked up again as
    // typed before anything is sent, it finds nothing.
    backend.on("GET", "/contrato", FakeReply::json(R"({"total":0,"pages":0,"listHelper":[]})"));
    form.EditContrato->setText(QStringLiteral("999"));
    // Runs the field's exit handling directly, as leaving the field would.
    contrato->ProcExit(form.EditContrato);
    waitIdle();
    // The failed lookup leaves Id 0 while the text stays, so the field is neither empty nor valid.
    ASSERT_EQ(contrato->Id, 0);
    ASSERT_FALSE(contrato->IsEmpty());
    dialogs.clearMessages();

    form.RectangleGerar->click();
    waitIdle();

    // The lookup repeated on "Gerar" warns first, then the field's own warning follows, ending in
    // "\r\n".
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList {
                  QStringLiteral("WARNING:Informações não localizadas."),
                  QStringLiteral("WARNING:O campo Contrato não possui um valor válido.\r\n") }));
    // The repeated lookup searches the text exactly as typed.
    EXPECT_EQ(backend.last("GET", "/contrato")->param("search"), "999");
    EXPECT_EQ(backend.count("POST", kGeradorJanela), 0u);
}

// The generation is done whatever the booklet gives: a report window that cannot be opened is
// said, and the portfolio list is cleared all the same.
TEST_F(GeradorCobrancaViewTest, BookletThatCannotBePrintedLeavesTheGenerationDone)
{
    // A factory returning nullptr under the report's name for this test; the expected messages
    // show the generation still reporting success and asking about the booklet before warning that
    // the form is unavailable.
    const TClassRegistration semRelatorio { QStringLiteral("TFormCobrancaFilterReport"),
                                            TFormFactory(
                                                [](QWidget *) -> TFormBase * { return nullptr; }) };
    TFormViewGeradorCobranca &form = openFromMenu();
    dialogs.answerQuestion(kYes);
    form.SpeedButtonAdicionarCarteiras->click();
    waitIdle();
    ASSERT_EQ(carteiras(form).size(), 2);
    dialogs.clearMessages();
    dialogs.answerQuestions({ kYes, kYes });

    form.RectangleGerar->click();
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kConfirma,
                             kSuccess,
                             kCarne,
                             QStringLiteral("WARNING:O formulário TFormCobrancaFilterReport não "
                                            "está disponível.") }));
    // Both listed portfolios were sent before the failed print, and the list is cleared after it.
    EXPECT_EQ(listOf(lastGeracao(), "carteiras"), (QJsonArray { 650, 651 }));
    EXPECT_TRUE(carteiras(form).isEmpty());
    EXPECT_TRUE(form.EditCarteira->isEnabled());
}

// Locked on a contract whose read failed (an error reply, or not found), the contract field is
// empty: "Gerar" must send nothing, neither for a contract the clerk does not see nor for every
// contract, and print no booklet (a holder of 0 is every holder's booklet).
TEST_F(GeradorCobrancaViewTest, LockedOnAContractThatCouldNotBeReadGeneratesNothing)
{
    // Each pass uses create(), which destroys the previous pass's window before making a new one.
    for (const int status : { 500, 404 }) {
        SCOPED_TRACE(status);
        backend.on("GET", "/contrato/pesquisa/751", FakeReply::text("ERROR:Falha.", status));
        TFormViewGeradorCobranca &form = create();
        form.ExecuteAndDisableControl(751);
        waitIdle();
        ASSERT_TRUE(form.EditContrato->text().isEmpty());
        ASSERT_FALSE(form.EditContrato->isEnabled());
        dialogs.clearMessages();
        competencias(form, QStringLiteral("11/2024"), QStringLiteral("02/2025"));
        backend.clearRequests();
        // Every question is answered yes, so nothing posted can be put down to a declined
        // confirmation.
        dialogs.answerAllQuestions(kYes);

        // Both generation buttons are clicked, and each gives one warning about the contract.
        form.RectangleGerar->click();
        form.RectangleGerarValoresAtualizados->click();
        waitIdle();

        EXPECT_EQ(backend.count("POST", kGeradorJanela), 0u);
        EXPECT_TRUE(impressoesCarne().empty());
        EXPECT_EQ(dialogs.messageTexts(),
                  (QStringList { QStringLiteral("WARNING:O campo Contrato não possui um valor "
                                                "válido."),
                                 QStringLiteral("WARNING:O campo Contrato não possui um valor "
                                                "válido.") }));
        dialogs.clearMessages();
    }
}

// The contract window's side menu opens the generator hosted modally and locked on the contract.
TEST_F(GeradorCobrancaViewTest, ContractSideMenuOpensTheGeneratorLockedOnTheContract)
{
    TContratoAcoesContexto contexto;
    contexto.IdContrato = 750;
    contexto.NomeTitular = QStringLiteral("MARIA APARECIDA SOUZA");
    TFormMenuPrint &menu = TContratoAcoes(contexto).MenuLateral();
    TSimpleButton *entrada = nullptr;
    for (TSimpleButton *button : menu.Buttons())
        if (button->Text() == QStringLiteral("Gerador de Cobrança"))
            entrada = button;
    ASSERT_NE(entrada, nullptr);

    QString contrato;
    bool contratoLiberado = true;
    bool carteirasVisiveis = true;
    // The second lambda gates the first: the view is inspected only once its contract text is
    // filled, and is then closed so the modal host can return.
    const WhenViewShown<TFormViewGeradorCobranca> gerador(
        [&](TFormViewGeradorCobranca &AView) {
            contrato = AView.EditContrato->text();
            contratoLiberado = AView.EditContrato->isEnabled();
            // isVisibleTo(&AView) tells whether the block would show with the view, whether or not
            // the view itself is on screen.
            carteirasVisiveis = AView.RectangleCarteiras->isVisibleTo(&AView);
            AView.ExecuteProcCloseForm();
        },
        [](TFormViewGeradorCobranca &AView) { return !AView.EditContrato->text().isEmpty(); });
    // Lays out the menu's window first so the button has its real geometry and the click at its
    // centre lands on it.
    RealignAll(entrada->Layout()->window());
    clickAt(entrada->Rectangle(), entrada->Rectangle()->rect().center());
    waitIdle();

    EXPECT_TRUE(gerador.done());
    EXPECT_EQ(contrato, QStringLiteral("MARIA APARECIDA SOUZA"));
    EXPECT_FALSE(contratoLiberado);
    EXPECT_FALSE(carteirasVisiveis);
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

} // namespace

namespace {

// "Adicionar carteiras" whose read brings no portfolio, then what the clerk chooses before
// "Gerar".
enum class TEscolha { Nenhuma, Carteira, Contrato, Plano, RemoverCarteiras };

// One row per scenario; the fields are filled by position, and trailing ones take their defaults.
struct CarteirasNaoVieramCase
{
    const char *name;
    // The read's reply: a failure, a time-out or an empty list.
    std::function<FakeReply()> resposta;
    // A first "Adicionar carteiras" brought the portfolios before.
    bool primeiraVeio;
    TEscolha escolha;
    // Whether the generation goes, and the portfolios, contracts and plans it sends.
    bool gera;
    // Empty by default, so short rows need not list them.
    QJsonArray carteiras {};
    QJsonArray contratos {};
    QJsonArray planos {};
    // The portfolio, contract or plan typed and left with Tab, not looked up before "Gerar".
    bool semEnter = false;
};

void PrintTo(const CarteirasNaoVieramCase &row, std::ostream *out)
{
    *out << row.name;
}

class GeradorCarteirasNaoVieramTest : public GeradorCobrancaViewTest,
                                      public ::testing::WithParamInterface<CarteirasNaoVieramCase>
{
};

// Passed as functions so each row builds its own reply when the test runs.
FakeReply falhaDaLeitura()
{
    return FakeReply::text("ERROR:Falha ao consultar o banco.", 500);
}

FakeReply nenhumaCarteira()
{
    return FakeReply::json(R"({"total":0,"pages":0,"listHelper":[]})");
}

// Fields in order: name, reply, first read came, choice, generates, portfolios, contracts, plans,
// typed with Tab; e.g. "FailedThenPlan" fails the read, chooses plan 700 and expects only planos
// [700] to be sent.
const CarteirasNaoVieramCase kCarteirasNaoVieram[] = {
    { "FailedNothingChosen", falhaDaLeitura, false, TEscolha::Nenhuma, false },
    { "NoneFoundNothingChosen", nenhumaCarteira, false, TEscolha::Nenhuma, false },
    { "FailedThenPortfolio", falhaDaLeitura, false, TEscolha::Carteira, true, { 650 } },
    { "NoneFoundThenPortfolio", nenhumaCarteira, false, TEscolha::Carteira, true, { 650 } },
    { "FailedThenContract", falhaDaLeitura, false, TEscolha::Contrato, true, {}, { 750 } },
    { "FailedThenPlan", falhaDaLeitura, false, TEscolha::Plano, true, {}, {}, { 700 } },
    { "FailedThenCleared", falhaDaLeitura, false, TEscolha::RemoverCarteiras, true },
    { "SecondFailedThenPortfolio", falhaDaLeitura, true, TEscolha::Carteira, true, { 650 } },
    { "SecondFailedNothingChosen", falhaDaLeitura, true, TEscolha::Nenhuma, false },
    { "FailedThenPortfolioTypedWithoutEnter",
      falhaDaLeitura,
      false,
      TEscolha::Carteira,
      true,
      { 650 },
      {},
      {},
      true },
    { "FailedThenContractTypedWithoutEnter",
      falhaDaLeitura,
      false,
      TEscolha::Contrato,
      true,
      {},
      { 750 },
      {},
      true },
    { "NoneFoundThenPlanTypedWithoutEnter",
      nenhumaCarteira,
      false,
      TEscolha::Plano,
      true,
      {},
      {},
      { 700 },
      true },
};

} // namespace

// The portfolios asked for never came in: "Gerar" with nothing else chosen is refused (it would
// reach every contract); with a portfolio, a contract or a plan chosen, or the request cleared by
// "Remover carteiras", the generation goes for what the clerk chose. The single portfolio can be
// chosen again, also after portfolios that came in once.
TEST_P(GeradorCarteirasNaoVieramTest, AGenerationGoesForWhatTheClerkChose)
{
    const CarteirasNaoVieramCase &c = GetParam();
    backend.on("GET",
               "/carteira/pesquisa/650",
               FakeReply::json(R"({"id":650,"descricao":"CARTEIRA CENTRO"})"));
    backend.on("GET",
               "/plano/pesquisa/700",
               FakeReply::json(R"({"id":700,"descricao":"PLANO INDIVIDUAL PRATA"})"));
    TFormViewGeradorCobranca &form = openFromMenu();
    // A first read that succeeds fills two rows and locks the single portfolio field; the failing
    // second read must then empty the list and free the field.
    if (c.primeiraVeio) {
        dialogs.answerQuestion(kYes);
        form.SpeedButtonAdicionarCarteiras->click();
        waitIdle();
        ASSERT_EQ(carteiras(form).size(), 2);
        ASSERT_FALSE(form.EditCarteira->isEnabled());
    }
    // Scripted after the optional first read, so only the second read gets the failure or the
    // empty list.
    backend.on("GET", "/carteira", c.resposta());
    dialogs.answerQuestion(kYes);
    form.SpeedButtonAdicionarCarteiras->click();
    waitIdle();
    EXPECT_TRUE(carteiras(form).isEmpty());
    EXPECT_TRUE(form.EditCarteira->isEnabled());

    // Without semEnter the value is set through the item control; with it, the id is typed and the
    // field is left with Tab, so no lookup runs before "Gerar".
    const auto escolher = [&form, &c](TEdit *AEdit, const QString &AId) {
        if (!c.semEnter) {
            form.Presenter().FindItemControl(AEdit->objectName())->SetValueControl(AId);
            return;
        }
        AEdit->setFocus();
        AEdit->clear();
        typeText(AEdit, AId);
        pressKey(AEdit, Qt::Key_Tab);
    };
    switch (c.escolha) {
    case TEscolha::Nenhuma:
        break;
    case TEscolha::Carteira:
        escolher(form.EditCarteira, QStringLiteral("650"));
        break;
    case TEscolha::Contrato:
        // Typed, the contract is its code, which the lookup searches for.
        backend.on("GET",
                   "/contrato",
                   FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":750,)"
                                   R"("codigo":1001,"titular":"MARIA APARECIDA SOUZA",)"
                                   R"("idTitular":2}]})"));
        // Typed with Tab, the contract is its code 1001, which the "/contrato" search resolves to
        // id 750; set through the control, it is the id 750 itself.
        escolher(form.EditContrato, c.semEnter ? QStringLiteral("1001") : QStringLiteral("750"));
        break;
    case TEscolha::Plano:
        escolher(form.EditPlano, QStringLiteral("700"));
        break;
    case TEscolha::RemoverCarteiras:
        dialogs.clearMessages();
        form.SpeedButtonRemoverCarteiras->click();
        waitIdle();
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { QStringLiteral("WARNING:Não há carteiras para limpar.") });
        break;
    }
    // Lets the lookups started by Tab finish before the messages are cleared.
    waitIdle();
    dialogs.clearMessages();
    dialogs.answerQuestions({ kYes, kNo });
    form.RectangleGerar->click();
    waitIdle();

    // A refused generation shows only "Informações não localizadas." and posts nothing.
    if (!c.gera) {
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
        EXPECT_EQ(backend.count("POST", kGeradorJanela), 0u);
        return;
    }
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirma, kSuccess, kCarne }));
    ASSERT_EQ(backend.count("POST", kGeradorJanela), 1u);
    EXPECT_EQ(listOf(lastGeracao(), "carteiras"), c.carteiras);
    EXPECT_EQ(listOf(lastGeracao(), "contratos"), c.contratos);
    EXPECT_EQ(listOf(lastGeracao(), "planos"), c.planos);
}

// Named per row, as in the other suites.
INSTANTIATE_TEST_SUITE_P(Carteiras,
                         GeradorCarteirasNaoVieramTest,
                         ::testing::ValuesIn(kCarteirasNaoVieram),
                         [](const auto &info) { return std::string(info.param.name); });
