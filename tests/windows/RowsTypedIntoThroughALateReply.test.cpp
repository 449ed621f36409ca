#include "App.View.AtualizacaoValores.h"

#include "App.Adapter.Frame.AtualizacaoValores.h"
#include "App.Presenter.AtualizacaoValores.h"
#include "Common.Dto.AtualizacaoValores.h"

#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"

#include "Edit.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/HeldReply.h"
#include "support/MainWindowDrive.h"
#include "support/ScriptedDialogs.h"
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

// A view whose rows the clerk types into and whose list a reply builds again: how a row comes to
// be listed, the reply held, the step whose reply builds the rows again, the row's edit typed
// into, and what a save of the row sends.
struct TLinhaDigitada
{
    const char *Nome;
    const char *Janela;
    std::function<void(TFormBaseView &)> Listar;
    const char *Metodo;
    const char *Resposta;
    std::function<void(TFormBaseView &)> Passo;
    std::function<QLineEdit *(TFormBaseView &)> Edit;
    // Saves the row; what the save sent is checked for the value typed.
    std::function<QString(TFormBaseView &, FakeBackend &, const QString &)> Salvar;
    // What the clerk does after the first key, before the reply comes (none: nothing).
    std::function<void(TFormBaseView &)> Desviar = {};
};

void PrintTo(const TLinhaDigitada &ACaso, std::ostream *AOut)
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

// Every row saved and the update run: the row of AId goes with the new value typed.
std::function<QString(TFormBaseView &, FakeBackend &, const QString &)> atualizar(std::int64_t AId,
                                                                                  const char *APost)
{
    return [AId, APost](TFormBaseView &AView, FakeBackend &ABackend, const QString &ATyped) {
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
                return sent == ATyped.toDouble() ? QString()
                                                 : QStringLiteral("the row went with %1").arg(sent);
            }
        return QStringLiteral("the row was not sent");
    };
}

const TLinhaDigitada kLinhas[] = {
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

// Every view with rows the clerk types into whose list a reply builds again: the reply held, the
// clerk puts the focus in a row's edit and types a key, the reply comes, the clerk types a second
// key. Both keys are in the same row's edit, which keeps the focus, and the row's save sends them.
class RowsTypedIntoThroughALateReplyTest : public MainWindowDrive,
                                           public ::testing::WithParamInterface<TLinhaDigitada>
{
protected:
    RowsTypedIntoThroughALateReplyTest()
        : MainWindowDrive({ .Size = kOfficeScreen, .ShowFailures = true, .Answer = kYes })
    { }
};

TEST_P(RowsTypedIntoThroughALateReplyTest, BothKeysLandInTheRowTypedIntoAndItsSaveSendsThem)
{
    const TLinhaDigitada &c = GetParam();
    QPointer<TFormBaseView> view = openView(c.Janela);
    ASSERT_TRUE(view);
    c.Listar(*view);
    waitIdle();
    QPointer<QLineEdit> edit = c.Edit(*view);
    ASSERT_TRUE(edit) << "no row to type into";
    QWidget *janela = edit->window();
    janela->activateWindow();
    QApplication::setActiveWindow(janela);
    const std::size_t antes = demo.backend().count(c.Metodo, c.Resposta);
    {
        HeldReply held(
            demo.backend(),
            c.Metodo,
            c.Resposta,
            [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
            HeldReply::TOthers::Answered);
        // Once the reply is asked for, the clerk clicks into the row and types the first key;
        // then the reply comes.
        bool digitou = false;
        QTimer vez;
        QObject::connect(&vez, &QTimer::timeout, [&] {
            if (digitou || demo.backend().count(c.Metodo, c.Resposta) == antes)
                return;
            digitou = true;
            if (edit) {
                edit->setFocus(Qt::MouseFocusReason);
                edit->selectAll();
                if (QWidget *focus = QApplication::focusWidget())
                    typeText(focus, QStringLiteral("8"));
            }
            if (c.Desviar)
                c.Desviar(*view);
            held.release();
        });
        vez.start(1);
        c.Passo(*view);
        ASSERT_TRUE(waitFor([&] { return digitou; })) << "the reply was never asked for";
        waitIdle();
    }
    waitIdle();
    ASSERT_TRUE(view);
    ASSERT_TRUE(edit) << "the row typed into was built again";
    QWidget *focus = QApplication::focusWidget();
    ASSERT_EQ(focus, edit.data()) << "the focus went to "
                                  << (focus ? focus->objectName().toStdString() : "nothing");
    typeText(focus, QStringLiteral("5"));
    EXPECT_EQ(edit->text(), QStringLiteral("85"));
    EXPECT_EQ(c.Salvar(*view, demo.backend(), QStringLiteral("85")), QString());
}

INSTANTIATE_TEST_SUITE_P(Views,
                         RowsTypedIntoThroughALateReplyTest,
                         ::testing::ValuesIn(kLinhas),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

} // namespace
} // namespace windows_rows_typed_into_through_a_late_reply
