#include "App.View.AtualizacaoValores.h"

#include "App.Adapter.Frame.AtualizacaoValores.h"
#include "App.Adapter.Frame.OrdemContratoCarteira.h"
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Presenter.AtualizacaoValores.h"
#include "App.View.OrdemContratoCarteira.h"
#include "App.View.RecebimentoContrato.h"
#include "Common.Dto.AtualizacaoValores.h"

#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Utils.h"

#include "CheckBox.h"
#include "Edit.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/HeldReply.h"
#include "support/MainWindowDrive.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace windows_rows_typed_into_through_a_late_reply {
namespace {

// A view whose rows the clerk types into and whose list a reply lists again: how a row comes to
// be listed, the step and the reply it asks for, the row's edit, and what a save then sends
// (Salvar says what went wrong, empty when nothing did).
struct TLinha
{
    const char *Nome;
    const char *Janela;
    std::function<void(TFormBaseView &)> Listar;
    const char *Metodo;
    const char *Resposta;
    std::function<void(TFormBaseView &)> Passo;
    std::function<QLineEdit *(TFormBaseView &)> Edit;
    std::function<QString(TFormBaseView &, FakeBackend &)> Salvar;
    // What the clerk does after the first key, before the reply comes (none: nothing).
    std::function<void(TFormBaseView &)> Desviar = {};
};

void PrintTo(const TLinha &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

TFormViewAtualizacaoValores &atualizacao(TFormBaseView &AView)
{
    return dynamic_cast<TFormViewAtualizacaoValores &>(AView);
}

// The record picked in the price update's lookup, as picking it in the lookup's list does.
std::function<void(TFormBaseView &)> escolher(std::int64_t AId)
{
    return [AId](TFormBaseView &AView) {
        TFormViewAtualizacaoValores &form = atualizacao(AView);
        form.Presenter()
            .FindItemControl(form.EditDescricao->objectName())
            ->SetValueControl(QString::number(AId));
    };
}

void adicionarTodos(TFormBaseView &AView)
{
    atualizacao(AView).SpeedButtonNovo->click();
}

// A long list: 80 services saved already, then the record picked last, at the list's end.
std::function<void(TFormBaseView &)> escolherAoFimDeMuitos(std::int64_t AId)
{
    return [AId](TFormBaseView &AView) {
        TAtualizacaoValoresPresenter &presenter = atualizacao(AView).Presenter();
        for (int index = 1; index <= 80; ++index) {
            auto registro = presenter.NovoRegistro();
            registro->Id = 5000 + index;
            registro->Descricao = QStringLiteral("SERVIÇO %1").arg(index);
            registro->ValorAtual = 10;
            registro->NovoValor = 10;
            presenter.addRegistro(*registro);
        }
        TMemTable &table = presenter.DataSetInfo();
        for (table.First(); !table.Eof(); table.Next()) {
            table.Edit();
            table.FieldByName(QStringLiteral("EM_EDICAO"))->SetAsBoolean(false);
            table.Post();
        }
        escolher(AId)(AView);
    };
}

void rolarAoTopo(TFormBaseView &AView)
{
    atualizacao(AView).VertScrollBoxDados->verticalScrollBar()->setValue(0);
}

TAtualizacaoValoresFrameAdapter *linhaDe(TFormBaseView &AView, std::int64_t AId)
{
    for (auto *row :
         atualizacao(AView).VertScrollBoxDados->findChildren<TAtualizacaoValoresFrameAdapter *>())
        if (!row->isHidden() && row->TagString == QString::number(AId))
            return row;
    return nullptr;
}

std::function<QLineEdit *(TFormBaseView &)> novoValorDe(std::int64_t AId)
{
    return [AId](TFormBaseView &AView) -> QLineEdit * {
        TAtualizacaoValoresFrameAdapter *row = linhaDe(AView, AId);
        return row ? row->EditNovoValor : nullptr;
    };
}

// The row of AId, the last of a long list, scrolled into sight.
std::function<QLineEdit *(TFormBaseView &)> novoValorAoFimDe(std::int64_t AId)
{
    return [AId](TFormBaseView &AView) -> QLineEdit * {
        QScrollBar *bar = atualizacao(AView).VertScrollBoxDados->verticalScrollBar();
        bar->setValue(bar->maximum());
        waitFor([&] { return linhaDe(AView, AId) != nullptr; });
        return novoValorDe(AId)(AView);
    };
}

// Every row saved and the update run: the row of AId goes with the new value typed, 85.
std::function<QString(TFormBaseView &, FakeBackend &)> atualizar(std::int64_t AId,
                                                                 const char *APost)
{
    return [AId, APost](TFormBaseView &AView, FakeBackend &ABackend) {
        // Every row, those of a long list out of sight too (asked for, they are built).
        for (QWidget *control : atualizacao(AView).VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<TAtualizacaoValoresFrameAdapter *>(control);
                row && !row->isHidden() && row->EmEdicao)
                row->SpeedButtonGravar->click();
        waitIdle();
        atualizacao(AView).RectangleAtualizar->click();
        waitIdle();
        const std::optional<RecordedRequest> post = ABackend.last("POST", APost);
        if (!post)
            return QStringLiteral("no update was posted");
        const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(post->body))
                                    .object()
                                    .value(QStringLiteral("listHelper"))
                                    .toArray();
        for (const QJsonValue &row : rows)
            if (row.toObject().value(QStringLiteral("id")).toInteger() == AId) {
                const double sent = row.toObject().value(QStringLiteral("novoValor")).toDouble();
                return sent == 85 ? QString() : QStringLiteral("the row went with %1").arg(sent);
            }
        return QStringLiteral("the row was not sent");
    };
}

const TLinha kLinhas[] = {
    { "PlanPricesAnotherPlanPicked",
      "TFormViewAtualizacaoValoresPlanos",
      escolher(700),
      "GET",
      "/atualizacao-valores/planos/701",
      escolher(701),
      novoValorDe(700),
      atualizar(700, "/atualizacao-valores/planos") },
    { "PlanPricesEveryPlanAdded",
      "TFormViewAtualizacaoValoresPlanos",
      escolher(700),
      "GET",
      "/atualizacao-valores/planos",
      adicionarTodos,
      novoValorDe(700),
      atualizar(700, "/atualizacao-valores/planos") },
    { "ServicePricesAnotherServicePicked",
      "TFormViewAtualizacaoValoresServicos",
      escolher(910),
      "GET",
      "/atualizacao-valores/servicos/911",
      escolher(911),
      novoValorDe(910),
      atualizar(910, "/atualizacao-valores/servicos") },
    { "ServicePricesEveryServiceAdded",
      "TFormViewAtualizacaoValoresServicos",
      escolher(910),
      "GET",
      "/atualizacao-valores/servicos",
      adicionarTodos,
      novoValorDe(910),
      atualizar(910, "/atualizacao-valores/servicos") },
    // The row typed into, the last of a long list, scrolled out of sight before the reply: the
    // rows in sight are built again, and the row typed into stays as it stands.
    { "ServicePricesLongListRowTypedIntoScrolledAway",
      "TFormViewAtualizacaoValoresServicos",
      escolherAoFimDeMuitos(910),
      "GET",
      "/atualizacao-valores/servicos/911",
      escolher(911),
      novoValorAoFimDe(910),
      atualizar(910, "/atualizacao-valores/servicos"),
      rolarAoTopo },
};

// A view opened from the menu, against the stand-in back end, with a reply it asks for held while
// the clerk works in it.
class LateReplyDrive : public MainWindowDrive
{
protected:
    LateReplyDrive()
        : MainWindowDrive({ .Size = kOfficeScreen, .ShowFailures = true, .Answer = kYes })
    { }

    // The view's list shown, its window active, as the clerk works in it.
    QPointer<TFormBaseView> listar(const char *AJanela,
                                   const std::function<void(TFormBaseView &)> &AListar)
    {
        QPointer<TFormBaseView> view = openView(AJanela);
        if (!view)
            return view;
        AListar(*view);
        waitIdle();
        for (QLineEdit *edit : view->findChildren<QLineEdit *>())
            if (edit->isVisible()) {
                edit->window()->activateWindow();
                QApplication::setActiveWindow(edit->window());
                break;
            }
        return view;
    }

    // The reply held while the step runs, as a slow back end holds it: once it is asked for,
    // AAoPedir does what the clerk does meanwhile, and the reply comes. False when the step never
    // asked for it.
    bool durante(const char *AMetodo,
                 const char *AResposta,
                 const std::function<void()> &APasso,
                 const std::function<void()> &AAoPedir)
    {
        const std::size_t antes = demo.backend().count(AMetodo, AResposta);
        HeldReply held(
            demo.backend(),
            AMetodo,
            AResposta,
            [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
            HeldReply::TOthers::Answered);
        bool pedida = false;
        QTimer vez;
        QObject::connect(&vez, &QTimer::timeout, [&] {
            if (pedida || demo.backend().count(AMetodo, AResposta) == antes)
                return;
            pedida = true;
            AAoPedir();
            held.release();
        });
        vez.start(1);
        APasso();
        const bool veio = waitFor([&] { return pedida; });
        held.release();
        waitIdle();
        return veio;
    }
};

// Every view with rows the clerk types into whose list a reply builds again: the reply held, the
// clerk puts the focus in a row's edit and types a key, the reply comes, the clerk types a second
// key. Both keys are in the same row's edit, which keeps the focus, and the row's save sends them.
class RowsTypedIntoThroughALateReplyTest : public LateReplyDrive,
                                           public ::testing::WithParamInterface<TLinha>
{
};

// The clerk clicks into the edit and types over what it holds.
void digitarNa(QLineEdit *AEdit, const QString &ATexto)
{
    AEdit->setFocus(Qt::MouseFocusReason);
    AEdit->selectAll();
    if (QWidget *focus = QApplication::focusWidget())
        typeText(focus, ATexto);
}

TEST_P(RowsTypedIntoThroughALateReplyTest, BothKeysLandInTheRowTypedIntoAndItsSaveSendsThem)
{
    const TLinha &c = GetParam();
    QPointer<TFormBaseView> view = listar(c.Janela, c.Listar);
    ASSERT_TRUE(view);
    QPointer<QLineEdit> edit = c.Edit(*view);
    ASSERT_TRUE(edit) << "no row to type into";
    // Once the reply is asked for, the clerk clicks into the row and types the first key; then
    // the reply comes.
    ASSERT_TRUE(durante(
        c.Metodo,
        c.Resposta,
        [&] { c.Passo(*view); },
        [&] {
            if (edit)
                digitarNa(edit, QStringLiteral("8"));
            if (c.Desviar)
                c.Desviar(*view);
        }))
        << "the reply was never asked for";
    waitIdle();
    ASSERT_TRUE(view);
    ASSERT_TRUE(edit) << "the row typed into was built again";
    QWidget *focus = QApplication::focusWidget();
    ASSERT_EQ(focus, edit.data()) << "the focus went to "
                                  << (focus ? focus->objectName().toStdString() : "nothing");
    typeText(focus, QStringLiteral("5"));
    EXPECT_EQ(edit->text(), QStringLiteral("85"));
    EXPECT_EQ(c.Salvar(*view, demo.backend()), QString());
}

INSTANTIATE_TEST_SUITE_P(Views,
                         RowsTypedIntoThroughALateReplyTest,
                         ::testing::ValuesIn(kLinhas),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// --- Rows the clerk's own step takes before the reply is asked for -------------------------------

TFormViewRecebimentoContrato &recebimento(TFormBaseView &AView)
{
    return dynamic_cast<TFormViewRecebimentoContrato &>(AView);
}

// Contract 750 chosen in the receipt screen, its instalments listed.
void contrato750(TFormBaseView &AView)
{
    recebimento(AView).ExecuteAndDisableControl(750);
    waitFor([&AView] {
        return TUtils::RunningThreadCount() == 0 && recebimento(AView).ParcelaRows().size() == 2;
    });
}

void somenteAteMesVigente(TFormBaseView &AView)
{
    recebimento(AView).CheckBoxSomenteAteMesVigente->click();
}

QLineEdit *jurosDa1202(TFormBaseView &AView)
{
    for (TParcelaBaixaFrameAdapter *row : recebimento(AView).ParcelaRows())
        if (!row->isHidden() && row->TagString == QLatin1String("1202"))
            return row->EditValorJuros;
    return nullptr;
}

// The interest typed into instalment 1202's row, confirmed with its ✓, and the instalments
// settled: the settlement carries it.
QString baixarComJuros(TFormBaseView &AView, FakeBackend &ABackend)
{
    QLineEdit *juros = jurosDa1202(AView);
    if (!juros)
        return QStringLiteral("instalment 1202 is not listed");
    digitarNa(juros, QStringLiteral("85"));
    for (TParcelaBaixaFrameAdapter *row : recebimento(AView).ParcelaRows())
        if (row->EditValorJuros == juros)
            row->SpeedButtonGravar->click();
    waitIdle();
    recebimento(AView).RectangleGerarBaixa->click();
    waitFor([] { return TUtils::RunningThreadCount() == 0; });
    waitIdle();
    const std::optional<RecordedRequest> post = ABackend.last("POST", "/baixa-financeira");
    if (!post)
        return QStringLiteral("no settlement was posted");
    const QJsonArray movimentos
        = listOf(QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object(),
                 "movimentacaoFinanceiras");
    for (const QJsonValue &item : movimentos)
        if (item.toObject().value(QStringLiteral("idParcelaTitulo")).toInteger() == 1202) {
            const double juros = item.toObject().value(QStringLiteral("valorJuros")).toDouble();
            return juros == 85 ? QString()
                               : QStringLiteral("1202 went with interest %1").arg(juros);
        }
    return QStringLiteral("1202 was not settled");
}

TFormViewOrdemContratoCarteira &ordem(TFormBaseView &AView)
{
    return dynamic_cast<TFormViewOrdemContratoCarteira &>(AView);
}

TManagerControl &filtros(TFormBaseView &AView)
{
    return ordem(AView).Presenter()->ManagerFilterControls();
}

// Portfolio 650's contracts listed in their collection order.
void carteira650(TFormBaseView &AView)
{
    ordem(AView).SpeedButtonFiltro->click();
    filtros(AView)
        .FindItemControl(QStringLiteral("EditFilterCarteira"))
        ->SetValueControl(QStringLiteral("650"));
    waitIdle();
    ordem(AView).SearchEditButtonPesquisar->click();
    waitFor([] { return TUtils::RunningThreadCount() == 0; });
}

// A neighbourhood typed into the filter bar and looked up with Enter.
void bairroDigitado(TFormBaseView &AView)
{
    TEdit *edit = ordem(AView).EditFilterBairro;
    edit->setFocus(Qt::MouseFocusReason);
    typeText(edit, QStringLiteral("CENTRO"));
    pressKey(edit, Qt::Key_Return);
}

void pesquisarDeNovo(TFormBaseView &AView)
{
    ordem(AView).SearchEditButtonPesquisar->click();
}

TOrdemContratoCarteiraFrameAdapter *contrato751(TFormBaseView &AView)
{
    for (auto *row :
         ordem(AView).VertScrollBoxDados->findChildren<TOrdemContratoCarteiraFrameAdapter *>())
        if (!row->isHidden() && row->TagString == QLatin1String("751"))
            return row;
    return nullptr;
}

QLineEdit *ordemDo751(TFormBaseView &AView)
{
    TOrdemContratoCarteiraFrameAdapter *row = contrato751(AView);
    return row ? row->EditOrdem : nullptr;
}

// Contract 751 typed to the first place with Enter and the orders updated: 751 goes first.
QString ordenarPrimeiro(TFormBaseView &AView, FakeBackend &ABackend)
{
    QLineEdit *edit = ordemDo751(AView);
    if (!edit)
        return QStringLiteral("contract 751 is not listed");
    digitarNa(edit, QStringLiteral("1"));
    pressKey(edit, Qt::Key_Return);
    waitIdle();
    ordem(AView).SpeedButtonNovo->click();
    waitFor([] { return TUtils::RunningThreadCount() == 0; });
    waitIdle();
    const std::optional<RecordedRequest> post
        = ABackend.last("POST", "/contrato/atualizar-ordem-cobranca");
    if (!post)
        return QStringLiteral("no update was posted");
    const QJsonDocument corpo = QJsonDocument::fromJson(QByteArray::fromStdString(post->body));
    const QJsonArray enviados = corpo.isArray()
        ? corpo.array()
        : corpo.object().value(QStringLiteral("listHelper")).toArray();
    for (const QJsonValue &row : enviados)
        if (row.toObject().value(QStringLiteral("id")).toInteger() == 751)
            return row.toObject().value(QStringLiteral("ordemCobranca")).toInt() == 1
                ? QString()
                : QStringLiteral("751 went with order %1")
                      .arg(row.toObject().value(QStringLiteral("ordemCobranca")).toInt());
    return QStringLiteral("751 was not sent");
}

// The views whose list the clerk's own step empties at once, before it asks for the reply that
// lists it again; Salvar types into a row listed then and saves (none when the step leaves the
// list empty).
const TLinha kLevadas[] = {
    // The instalments are read again: the screen is emptied as the switch changes.
    { "ReceiptScreenCurrentMonthSwitched",
      "TFormViewRecebimentoContrato",
      contrato750,
      "GET",
      "/parcela-titulo/parcela-baixa/750",
      somenteAteMesVigente,
      jurosDa1202,
      baixarComJuros },
    // The contract chosen again: the screen is emptied as the choice changes, and filled once
    // the contract's instalments come (they are read beside its summary, not after it).
    { "ReceiptScreenContractChosenAgain",
      "TFormViewRecebimentoContrato",
      contrato750,
      "GET",
      "/parcela-titulo/parcela-baixa/750",
      contrato750,
      jurosDa1202,
      baixarComJuros },
    // A filter changed: the rows answer the old filters and go as the clerk types it.
    { "PortfolioOrderFilterTyped",
      "TFormViewOrdemContratoCarteira",
      carteira650,
      "GET",
      "/bairro",
      bairroDigitado,
      ordemDo751,
      nullptr },
    { "PortfolioOrderSearchedAgain",
      "TFormViewOrdemContratoCarteira",
      carteira650,
      "GET",
      "/contrato",
      pesquisarDeNovo,
      ordemDo751,
      ordenarPrimeiro },
};

// The views whose list is read again only by the clerk's own step: the step takes the rows at
// once, so while the reply is on its way no row stands for the clerk to type into and for the
// reply to take; the rows it brings take what is typed and their save sends it.
class RowsTakenByTheClerksOwnStepTest : public LateReplyDrive,
                                        public ::testing::WithParamInterface<TLinha>
{
};

TEST_P(RowsTakenByTheClerksOwnStepTest, NoRowStandsWhileTheReplyIsOnItsWay)
{
    const TLinha &c = GetParam();
    QPointer<TFormBaseView> view = listar(c.Janela, c.Listar);
    ASSERT_TRUE(view);
    ASSERT_TRUE(c.Edit(*view)) << "no row to type into";
    bool linhaDeOntem = false;
    ASSERT_TRUE(durante(
        c.Metodo,
        c.Resposta,
        [&] { c.Passo(*view); },
        [&] {
            const QLineEdit *edit = c.Edit(*view);
            linhaDeOntem = edit && edit->isVisible() && edit->isEnabled();
        }))
        << "the reply was never asked for";
    ASSERT_TRUE(view);
    EXPECT_FALSE(linhaDeOntem) << "a row stood to be typed into while the reply was held";
    if (c.Salvar)
        EXPECT_EQ(c.Salvar(*view, demo.backend()), QString());
}

INSTANTIATE_TEST_SUITE_P(Views,
                         RowsTakenByTheClerksOwnStepTest,
                         ::testing::ValuesIn(kLevadas),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

} // namespace
} // namespace windows_rows_typed_into_through_a_late_reply
