/*
 * Checks, for each row of a table, that a window whose permissions deny one flag answers a click
 * on the guarded component with a single warning and sends nothing to the back end. Each test
 * writes a copy of the fake back end's seed into a temporary folder, in which the window's class
 * gets the default permissions with that flag set to false. The fixture then builds the demo back
 * end from that copy and binds a fake connection to it. SetUp logs the clerk in and installs a
 * test main window, and TearDown drains pending work and resets the application before dropping
 * it.
 */
#include "App.Base.Form.h"
#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"

#include "Shapes.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/WaitIdle.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// The exact text, kind prefix included, that the scripted dialogs must hold as the only message
// after the click.
const QString kGuardedSemPermissao
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");

// One guarded component: the window, the component and the permission that guards it.
struct GuardedActionCase
{
    // Becomes the test's name suffix and is what PrintTo shows, so it must stay unique and made of
    // letters, digits or underscores.
    const char *name;
    // Used twice: as the key of the permission row in the seed, and as the class name handed to
    // CreateForm.
    const char *formClass;
    // Object name looked up with findChild; it must be a TShape or a TSpeedButton, or the test
    // fails.
    const char *component;
    // Key in the default permission row that is set to false for this window only.
    const char *flag;
};

// Lets gtest print a row by its name in failure messages instead of dumping the struct's bytes.
void PrintTo(const GuardedActionCase &row, std::ostream *out)
{
    *out << row.name;
}

// The seed with the back end's permission row of the window granting everything but the flag.
QString guardedSeedRefusing(const QTemporaryDir &AFolder, const GuardedActionCase &ARow)
{
    QFile original(QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json"));
    // On either file failure the function returns an empty string instead of a path.
    if (!original.open(QIODevice::ReadOnly))
        return {};
    QJsonObject seed = QJsonDocument::fromJson(original.readAll()).object();
    // QJsonObject values come back as copies, so each edited level is written back into its parent
    // below, innermost first.
    QJsonObject permissoes = seed.value(QStringLiteral("permissoes")).toObject();
    QJsonObject janela = permissoes.value(QStringLiteral("padrao")).toObject();
    janela.insert(QLatin1String(ARow.flag), false);
    // Inserting under the class replaces any row the seed already had for that window with the
    // edited default row.
    permissoes.insert(QLatin1String(ARow.formClass), janela);
    seed.insert(QStringLiteral("permissoes"), permissoes);
    // The copy lives in the per-test temporary folder, and the shared seed file is never written.
    const QString path = AFolder.filePath(QStringLiteral("seed.json"));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly))
        return {};
    copy.write(QJsonDocument(seed).toJson(QJsonDocument::Compact));
    return path;
}

class GuardedActionTest : public ::testing::TestWithParam<GuardedActionCase>
{
protected:
    void SetUp() override
    {
        // Logs in before any window is created, so the windows opened later run under this clerk's
        // session.
        fake.connection().Logar(QStringLiteral("atendente"),
                                DigestSenha(QStringLiteral("atendente1234")));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
    }
    void TearDown() override
    {
        // Order matters: pending events run first, the application singleton is reset, and queued
        // deletions are flushed before the main window itself is dropped.
        waitIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    // Members are built in declaration order: the folder must exist before demo's initializer
    // writes the seed into it, and fake needs demo's back end.
    QTemporaryDir folder;
    DemoBackend demo { guardedSeedRefusing(folder, GetParam()) };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
};

// A clerk whose profile refuses the flag that guards the component is told so at its click, and
// the action sends nothing.
TEST_P(GuardedActionTest, RefusedFlagBlocksTheActionAndSendsNothing)
{
    const GuardedActionCase &row = GetParam();
    std::unique_ptr<TFormBase> form(TFormBase::CreateForm(QLatin1String(row.formClass)));
    ASSERT_TRUE(form) << row.formClass;
    waitIdle();
    // If the window did not open with permission, the recorded messages are printed to show why.
    ASSERT_TRUE(form->IsFormPermission()) << dialogs.messageTexts().join(u'\n').toStdString();
    auto *component = form->findChild<QWidget *>(QLatin1String(row.component));
    ASSERT_NE(component, nullptr) << row.component;

    dialogs.clearMessages();
    // Snapshot of the requests so far, so that only what the click sends is counted.
    const std::size_t before = demo.backend().requests().size();
    // The guarded component may be either kind of button; anything else ends the test through
    // FAIL, which returns from the test body.
    if (auto *shape = qobject_cast<TShape *>(component))
        shape->click();
    else if (auto *button = qobject_cast<TSpeedButton *>(component))
        button->click();
    else
        FAIL() << row.component << " is no button";
    waitIdle();

    // Comparing the whole list demands exactly one message, the warning, and nothing else.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kGuardedSemPermissao });
    EXPECT_EQ(demo.backend().requests().size(), before);
    // The form is destroyed and its deletions flushed inside the test, while the main window and
    // back end are still alive.
    form.reset();
    FlushDeletes();
}

// Every guarded component of the windows that ask the back end for their permissions.
const GuardedActionCase kGuardedActions[] = {
    { "AssinaturaGravar",
      "TFormSubViewPlanoPeriodoContratoAssinatura",
      "RectangleGravar",
      "inserir" },
    { "AssinaturaExcluir",
      "TFormSubViewPlanoPeriodoContratoAssinatura",
      "RectangleExcluir",
      "remover" },
    { "OrdemServicoGerarParcelas",
      "TFormSubViewFinanceiroOrdemServicoGeradorParcela",
      "SpeedButtonGerarParcelas",
      "inserir" },
    { "OcorrenciaManualGravar", "TFormSubViewOcorrenciaManual", "RectangleGravar", "movimentar" },
    { "AtualizacaoTitularGravar", "TFormViewAtualizacaoTitular", "RectangleGravar", "movimentar" },
    { "AtualizarParentescoTitularGravar",
      "TFormSubViewAtualizarParentescoTitular",
      "RectangleGravar",
      "movimentar" },
    { "EmissaoCartaoGravar", "TFormSubViewEmissaoCartao", "RectangleGravar", "movimentar" },
    { "RenegociacaoParcelaGravar",
      "TFormSubViewRenegociacaoParcela",
      "RectangleGravar",
      "movimentar" },
    { "AlteracaoTituloCarteiraGravar",
      "TFormSubViewAlteracaoTituloCarteira",
      "RectangleGravar",
      "movimentar" },
    { "JustificativaCancelamentoOrdemServicoGravar",
      "TFormSubViewJustificativaCancelamentoOrdemServico",
      "RectangleGravar",
      "movimentar" },
    { "AlterarMotivoEncerramentoGravar",
      "TFormSubViewContratoAlterarMotivoEncerramento",
      "RectangleGravar",
      "movimentar" },
    { "BaixaSimplificadaGravar", "TFormViewBaixaSimplificada", "RectangleGravar", "movimentar" },
    { "TransferenciaSaldoGravar",
      "TFormSubViewTransferenciaSaldo",
      "RectangleGravar",
      "movimentar" },
    { "VinculacaoApiFinanceiraGravar",
      "TFormViewVinculacaoApiFinanceira",
      "RectangleGravar",
      "movimentar" },
    { "AlterarDataUltimaCobrancaGravar",
      "TFormViewAlterarDataUltimaCobranca",
      "RectangleGravar",
      "movimentar" },
    { "CobrancaSimplificadaGerar",
      "TFormSubViewCobrancaSimplificada",
      "RectangleGerar",
      "movimentar" },
    { "CancelamentoFinanceiroGerar",
      "TFormViewCancelamentoFinanceiro",
      "RectangleGerar",
      "movimentar" },
    { "GeradorCobrancaGerar", "TFormViewGeradorCobranca", "RectangleGerar", "movimentar" },
    { "ProcessamentoImportacaoGerar",
      "TFormViewProcessamentoImportacao",
      "RectangleGerar",
      "movimentar" },
    { "RecebimentoGerarBaixa",
      "TFormViewRecebimentoContrato",
      "RectangleGerarBaixa",
      "movimentar" },
    { "RecebimentoRenegociacao",
      "TFormViewRecebimentoContrato",
      "RectangleRenegociacaoParcela",
      "movimentar" },
    { "EstornoMovimentacaoEstornar",
      "TFormSubViewEstornoMovimentacaoFinanceira",
      "RectangleEstornar",
      "movimentar" },
    { "MovimentacaoFinanceiraTransferencia",
      "TFormViewMovimentacaoFinanceira",
      "RectangleTransferencia",
      "movimentar" },
    { "AtualizacaoValoresPlanosAtualizar",
      "TFormViewAtualizacaoValoresPlanos",
      "RectangleAtualizar",
      "movimentar" },
    { "AtualizacaoValoresServicosAtualizar",
      "TFormViewAtualizacaoValoresServicos",
      "RectangleAtualizar",
      "movimentar" },
    { "ReprocessaParcelasWebhookNovo",
      "TFormViewReprocessaParcelasWebhook",
      "SpeedButtonNovo",
      "movimentar" },
    { "OrdemContratoCarteiraNovo",
      "TFormViewOrdemContratoCarteira",
      "SpeedButtonNovo",
      "movimentar" },
    { "GeradorCobrancaValoresAtualizados",
      "TFormViewGeradorCobranca",
      "RectangleGerarValoresAtualizados",
      "permissaoExtra1" },
    { "RecebimentoCobrancaEletronica",
      "TFormViewRecebimentoContrato",
      "RectangleCobrancaEletronica",
      "visualizar" },
    { "RecebimentoHistorico",
      "TFormViewRecebimentoContrato",
      "RectangleHistoricoRecebimento",
      "visualizar" },
    { "CobrancaFilterGerar", "TFormCobrancaFilterReport", "RectangleGerar", "visualizar" },
    { "CobrancaFilterLimpar", "TFormCobrancaFilterReport", "RectangleLimpar", "visualizar" },
    { "ContratoFilterGerar", "TFormContratoFilterReport", "RectangleGerar", "visualizar" },
    { "ContratoFilterLimpar", "TFormContratoFilterReport", "RectangleLimpar", "visualizar" },
    { "TituloFilterGerar", "TFormTituloFilterReport", "RectangleGerar", "visualizar" },
    { "TituloFilterLimpar", "TFormTituloFilterReport", "RectangleLimpar", "visualizar" },
    { "OrdemServicoFilterGerar", "TFormOrdemServicoFilterReport", "RectangleGerar", "visualizar" },
    { "OrdemServicoFilterLimpar",
      "TFormOrdemServicoFilterReport",
      "RectangleLimpar",
      "visualizar" },
    { "PessoaFilterGerar", "TFormPessoaFilterReport", "RectangleGerar", "visualizar" },
    { "PessoaFilterLimpar", "TFormPessoaFilterReport", "RectangleLimpar", "visualizar" },
};

// Each instance is named after its row's name field, so two rows sharing a name would clash.
INSTANTIATE_TEST_SUITE_P(Table,
                         GuardedActionTest,
                         ::testing::ValuesIn(kGuardedActions),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
