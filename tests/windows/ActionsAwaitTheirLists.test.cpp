#include "App.View.GeradorCobranca.h"

#include "App.Adapter.Frame.FormularioPerfilPermissao.h"
#include "App.Form.Cadastro.PerfilPermissao.h"

#include "App.Adapter.Frame.GeradorCobranca.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.View.Sub.BaixaFinanceira.h"
#include "Common.Lib.Utils.h"

#include "DateTime.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/HeldReply.h"
#include "support/MainWindowDrive.h"
#include "support/ScriptedDialogs.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace windows_actions_await_their_lists {
namespace {

// A view whose action reads a list the view reads in the background: how the list is asked
// for, the read held, the action pressed meanwhile, and what the action is to have read.
struct TAcaoComLista
{
    const char *Nome;
    const char *Janela; // opened from its menu item
    const char *Lista; // the list's read, held
    std::function<void(TFormBaseView &)> PedirLista;
    std::function<void(TFormBaseView &)> Acao;
    // What the action sent or left, read once it ended: empty when it read the whole list.
    std::function<QString(TFormBaseView &, FakeBackend &)> Falta;
    // A dialog another window opens: made as that window makes it, in place of Janela.
    std::function<std::unique_ptr<TFormBaseView>()> Dialogo = {};
};

void PrintTo(const TAcaoComLista &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

TFormViewGeradorCobranca &gerador(TFormBaseView &AView)
{
    return dynamic_cast<TFormViewGeradorCobranca &>(AView);
}

// The generation posted carries every portfolio listed.
QString carteirasGeradas(TFormBaseView &, FakeBackend &ABackend)
{
    const std::optional<RecordedRequest> post = ABackend.last("POST", "/gerador-cobranca");
    if (!post)
        return QStringLiteral("no generation was posted");
    const QJsonArray enviadas = QJsonDocument::fromJson(QByteArray::fromStdString(post->body))
                                    .object()
                                    .value(QStringLiteral("carteiras"))
                                    .toObject()
                                    .value(QStringLiteral("listHelper"))
                                    .toArray();
    if (enviadas.isEmpty())
        return QStringLiteral("the generation went with no portfolio: every contract");
    return QString();
}

TFormCadastroPerfilPermissao &perfil(TFormBaseView &AView)
{
    return dynamic_cast<TFormCadastroPerfilPermissao &>(AView);
}

// The profile ADMINISTRADOR (1) opened for editing: its windows are read.
void editarPerfil(TFormBaseView &AView)
{
    TFormCadastroPerfilPermissao &form = perfil(AView);
    SearchUntilListed(&form, [&form] {
        for (TFrameBaseAdapterCadastro *row : RowsWith(form.VertScrollBoxDados))
            if (row->TagString == QStringLiteral("1"))
                return true;
        return false;
    });
    for (TFrameBaseAdapterCadastro *row : RowsWith(form.VertScrollBoxDados))
        if (row->TagString == QStringLiteral("1")) {
            row->SpeedButtonEdit->click();
            return;
        }
    ADD_FAILURE() << "the profile ADMINISTRADOR is not listed";
}

TFormSubViewBaixaFinanceira &baixa(TFormBaseView &AView)
{
    return dynamic_cast<TFormSubViewBaixaFinanceira &>(AView);
}

// The title window's settlement of the stand-in's instalments 1202 and 1203 (100,00 each).
std::unique_ptr<TFormBaseView> dialogoDeBaixa()
{
    return std::unique_ptr<TFormBaseView>(TFormBase::Create<TFormSubViewBaixaFinanceira>());
}

// "Gerar Baixa" with a line of the whole of both instalments, its question answered "Sim".
void gerarBaixa(TFormBaseView &AView)
{
    TFormSubViewBaixaFinanceira &dialogo = baixa(AView);
    dialogo.FormaBaixaPresenter().BeginSave(
        Date(), 1050, 50, QStringLiteral("01"), "DINHEIRO", "CAIXA GERAL", 200);
    dialogo.FormaBaixaPresenter().EndSave();
    TDravikHandleException::Guard([&dialogo] { dialogo.RectangleBotaoGerarBaixaClick(); });
}

// The settlement posted carries a movement of each instalment marked.
QString parcelasBaixadas(TFormBaseView &, FakeBackend &ABackend)
{
    const std::optional<RecordedRequest> post = ABackend.last("POST", "/baixa-financeira");
    if (!post)
        return QStringLiteral("no settlement was posted");
    const QJsonArray movimentos = QJsonDocument::fromJson(QByteArray::fromStdString(post->body))
                                      .object()
                                      .value(QStringLiteral("movimentacaoFinanceiras"))
                                      .toObject()
                                      .value(QStringLiteral("listHelper"))
                                      .toArray();
    if (movimentos.size() != 2)
        return QStringLiteral("the settlement went with %1 of the 2 instalments")
            .arg(movimentos.size());
    return QString();
}

// Every window of the profile is marked.
QString todasMarcadas(TFormBaseView &AView, FakeBackend &)
{
    const auto rows = perfil(AView)
                          .VertScrollBoxDadosFormulario
                          ->findChildren<TFormularioPerfilPermissaoFrameAdapter *>();
    if (rows.isEmpty())
        return QStringLiteral("no window of the profile is listed");
    for (const TFormularioPerfilPermissaoFrameAdapter *row : rows)
        for (const bool flag : row->Flags())
            if (!flag)
                return QStringLiteral("a window of the profile was left unmarked");
    return QString();
}

const TAcaoComLista kAcoes[] = {
    { "ChargeGeneration",
      "TFormViewGeradorCobranca",
      "/carteira",
      [](TFormBaseView &AView) { gerador(AView).SpeedButtonAdicionarCarteiras->click(); },
      [](TFormBaseView &AView) { gerador(AView).RectangleGerar->click(); },
      carteirasGeradas },
    { "ChargeGenerationWithUpdatedValues",
      "TFormViewGeradorCobranca",
      "/carteira",
      [](TFormBaseView &AView) { gerador(AView).SpeedButtonAdicionarCarteiras->click(); },
      [](TFormBaseView &AView) { gerador(AView).RectangleGerarValoresAtualizados->click(); },
      carteirasGeradas },
    { "ProfileMarkAll",
      "TFormCadastroPerfilPermissao",
      "/formulario-perfil-permissao/perfil-permissao/1",
      editarPerfil,
      [](TFormBaseView &AView) { perfil(AView).ButtonMarcarTodas->click(); },
      todasMarcadas },
    { "TitleSettlement",
      "",
      "/parcela-titulo/parcela-baixa",
      [](TFormBaseView &AView) {
          baixa(AView).SetParcelasBaixa({ 1202, 1203 }, QStringLiteral("R"));
          baixa(AView).PrepararBaixa();
      },
      gerarBaixa,
      parcelasBaixadas,
      dialogoDeBaixa },
};

// Every view whose action reads a list it reads in the background: the action pressed while
// the list is still being read waits for it, and reads the list the clerk sees come in.
class ActionsAwaitTheirListsTest : public MainWindowDrive,
                                   public ::testing::WithParamInterface<TAcaoComLista>
{
protected:
    ActionsAwaitTheirListsTest()
        : MainWindowDrive({ .Size = kOfficeScreen, .ShowFailures = true, .Answer = kYes })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        // What is printed after an action is no part of it.
        dialogs.onMessage([](const TMessageRequest &AMessage) {
            return AMessage.Text.contains(QStringLiteral("impressão")) ? kNo : 0;
        });
    }
};

TEST_P(ActionsAwaitTheirListsTest, AnActionPressedWhileItsListIsReadReadsTheWholeList)
{
    const TAcaoComLista &c = GetParam();
    const std::unique_ptr<TFormBaseView> dialogo = c.Dialogo ? c.Dialogo() : nullptr;
    QPointer<TFormBaseView> view = dialogo.get();
    if (!dialogo)
        view = openView(c.Janela);
    ASSERT_TRUE(view);
    {
        HeldReply held(
            demo.backend(),
            "GET",
            c.Lista,
            [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
            HeldReply::TOthers::Answered);
        c.PedirLista(*view);
        ASSERT_TRUE(waitFor([&] { return demo.backend().count("GET", c.Lista) == 1; }));
        // The read comes in once the action is under way, as a slow back end's does.
        QTimer::singleShot(0, view, [&held] { held.release(); });
        c.Acao(*view);
        waitIdle();
    }
    waitIdle();
    ASSERT_TRUE(view);
    EXPECT_EQ(c.Falta(*view, demo.backend()), QString());
}

INSTANTIATE_TEST_SUITE_P(Views,
                         ActionsAwaitTheirListsTest,
                         ::testing::ValuesIn(kAcoes),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// "Adicionar carteiras" whose read fails, then "Gerar": the portfolios asked for never came in,
// and the generation does not go for every contract.
TEST_F(ActionsAwaitTheirListsTest, AGenerationWhosePortfoliosFailedToComeInDoesNotGo)
{
    QPointer<TFormBaseView> view = openView("TFormViewGeradorCobranca");
    ASSERT_TRUE(view);
    demo.backend().on(
        "GET", "/carteira", FakeReply::text("ERROR:Falha ao consultar o banco.", 500));
    gerador(*view).SpeedButtonAdicionarCarteiras->click();
    waitIdle();
    dialogs.clearMessages();
    gerador(*view).RectangleGerar->click();
    waitIdle();
    EXPECT_FALSE(demo.backend().last("POST", "/gerador-cobranca"));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
}

} // namespace
} // namespace windows_actions_await_their_lists
