#include "App.View.AtualizacaoValores.h"

#include "App.Adapter.Frame.AtualizacaoValores.h"
#include "App.Presenter.AtualizacaoValores.h"

#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"

#include "Edit.h"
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

// Every row saved and the update run: the row of AId goes with the new value typed.
std::function<QString(TFormBaseView &, FakeBackend &, const QString &)> atualizar(std::int64_t AId,
                                                                                  const char *APost)
{
    return [AId, APost](TFormBaseView &AView, FakeBackend &ABackend, const QString &ATyped) {
        for (auto *row : atualizacao(AView)
                             .VertScrollBoxDados->findChildren<TAtualizacaoValoresFrameAdapter *>())
            if (!row->isHidden() && row->EmEdicao)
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
