#include "App.View.BaixaSimplificada.h"

#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Lib.Application.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.Exception.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.ItemControl.h"
#include "App.Interf.Form.BaixaSimplificada.h"
#include "App.Lib.Pesquisa.Catalogo.h"
#include "App.Presenter.BaixaSimplificada.h"
#include "Common.Dto.Usuario.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/HeldReply.h"
#include "support/HeldUntilLooked.h"
#include "support/HostedView.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace receipts_app_view_baixasimplificada {
namespace {

const QString kConfirma = QStringLiteral("QUESTION:Confirma gerar a(s) baixa(s) da(s) parcela(s)?");

// Title 9 has instalments 15 and 16; title 10 has none. The payment methods are ids 50 ("01")
// and 54 ("05"); the accounts and the instalments are found by id.
class BaixaSimplificadaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":41,"nome":"ANA","login":"ana"})"));
        backend.on("GET",
                   "/parcela-titulo/titulo/9",
                   FakeReply::json(R"({"listHelper":[{"id":15},{"id":16}]})"));
        backend.on("GET", "/parcela-titulo/titulo/10", FakeReply::json(R"({"listHelper":[]})"));
        backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
        backend.on("GET",
                   "/form-permission",
                   FakeReply::json(R"({"inserir":true,"editar":true,"remover":true,)"
                                   R"("visualizar":true,"movimentar":true})"));
        backend.setFallback([](const RecordedRequest &ARequest) -> std::optional<FakeReply> {
            static const QRegularExpression pesquisa(
                QStringLiteral("^/([\\w-]+)/pesquisa/(\\d+)$"));
            const auto match = pesquisa.match(QString::fromStdString(ARequest.path));
            if (!match.hasMatch())
                return std::nullopt;
            const QString resource = match.captured(1);
            QString id = match.captured(2);
            // A code typed into a system-list lookup: "01" is row 50.
            if (id == QLatin1String("0"))
                id = QString::number(
                    49 + QString::fromStdString(ARequest.param("search").value_or("0")).toInt());
            if (resource == QLatin1String("parcela-baixa-simplificada"))
                return FakeReply::json(
                    QStringLiteral(
                        R"({"id":%1,"valor":120.5,"vencimento":"2025-03-05T00:00:00",)"
                        R"("idTitulo":9,"numeroDocumento":"DOC-9","parcela":1,)"
                        R"("nome":"JOAO DA SILVA","tipoTitulo":"R","numeroContrato":321})")
                        .arg(id)
                        .toStdString());
            if (resource == QLatin1String("lista-sistema"))
                return FakeReply::json(
                    QStringLiteral(R"({"id":%1,"codigo":"0%2","descricao":"FORMA %1"})")
                        .arg(id)
                        .arg(id.toInt() - 49)
                        .toStdString());
            if (resource == QLatin1String("conta"))
                return FakeReply::json(
                    QStringLiteral(R"({"id":%1,"descricao":"CONTA %1"})").arg(id).toStdString());
            return std::nullopt;
        });
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
        fake.connection().UsuarioLogado()->IdConta = 7;
        form.reset(TFormBase::Create<TFormViewBaixaSimplificada>());
        form->ProcCloseForm = [this] { ++fechou; };
        // What it reads as it opens is in once the event loop has run.
        ASSERT_TRUE(waitFor([this] { return !form->IsOpening(); }));
    }
    void TearDown() override { form.reset(); }

    TItemControl &item(const char *AName) const
    {
        return *form->Presenter().FindItemControl(QLatin1String(AName));
    }
    void gravar(int AResposta = kYes)
    {
        dialogs.answerQuestion(AResposta);
        const std::size_t antes = dialogs.messages().size();
        form->RectangleGravarClick();
        // The settlement runs on a worker; its outcome is the next message.
        ASSERT_TRUE(waitFor([&] { return dialogs.messages().size() >= antes + 2; }))
            << dialogs.messageTexts().join(u'|').toStdString();
    }
    QJsonObject sent() const
    {
        const auto request = backend.last("POST", "/baixa-financeira");
        return request ? QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object()
                       : QJsonObject();
    }

    ApplicationGuard application;
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormViewBaixaSimplificada> form;
    int fechou = 0;
};

QJsonValue first(const QJsonObject &ABody, const char *AList)
{
    return ABody.value(QLatin1String(AList)).toObject().value("listHelper").toArray().at(0);
}

// As it opens, the window reads side by side the cash payment method by its code and the user's
// account, each once, and shows what they brought: the method's code is looked up once, by code.
TEST_F(BaixaSimplificadaTest, ItsOpeningReadsGoOnceEachAndFillTheControls)
{
    const auto sent = [this](const std::string &APrefix) {
        std::size_t count = 0;
        for (const RecordedRequest &request : backend.requests())
            count += request.method == "GET" && request.path.starts_with(APrefix) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(sent("/lista-sistema/"), 1u);
    EXPECT_EQ(backend.count("GET", "/lista-sistema/pesquisa/0"), 1u);
    EXPECT_EQ(sent("/conta/pesquisa/"), 1u);
    EXPECT_EQ(backend.count("GET", "/conta/pesquisa/7"), 1u);

    EXPECT_EQ(item("EditListaFormaPagamento").Id, 50);
    EXPECT_EQ(form->EditListaFormaPagamento->text(), QStringLiteral("FORMA 50"));
    EXPECT_EQ(item("EditConta").Id, 7);
    EXPECT_EQ(form->EditConta->text(), QStringLiteral("CONTA 7"));
    EXPECT_EQ(form->DateEditData->date(), Date());
    EXPECT_TRUE(form->LayoutControlsForm->isEnabled());
    EXPECT_FALSE(form->IsBusyIndicatorShown());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

TEST_F(BaixaSimplificadaTest, ForATitleItSettlesTheFirstInstalmentAndCloses)
{
    EXPECT_EQ(item("EditListaFormaPagamento").Id, 50);
    EXPECT_EQ(item("EditConta").Id, 7);
    {
        // The title's instalments are read while the screen goes on painting.
        const HeldUntilLooked lenta(backend,
                                    "GET",
                                    "/parcela-titulo/titulo/9",
                                    FakeReply::json(R"({"listHelper":[{"id":15},{"id":16}]})"),
                                    [] { return true; });
        form->SetTituloSimplificado(9);
        form->AwaitOpening();
        EXPECT_EQ(lenta.Seen(), std::optional<bool>(true));
    }

    EXPECT_EQ(backend.count("GET", "/parcela-titulo/titulo/9"), 1u);
    EXPECT_FALSE(form->LayoutLinha1->isVisibleTo(form->LayoutLinha1->parentWidget()));
    EXPECT_EQ(item("EditParcelaTitulo").Id, 15);
    EXPECT_EQ(form->EditValor->text(), QStringLiteral("120,50"));
    EXPECT_EQ(form->EditCodigo->text(), QStringLiteral("DOC-9"));
    EXPECT_EQ(form->DateEditVencimento->date(), EncodeDate(2025, 3, 5));
    EXPECT_EQ(form->TipoTitulo(), QStringLiteral("R"));
    EXPECT_FALSE(form->EditValor->isEnabled());

    gravar();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirma, kSuccess }));
    EXPECT_EQ(fechou, 1);
    const QJsonObject body = sent();
    EXPECT_EQ(body.value("idContrato"), QJsonValue(0));
    const QJsonObject movimento = first(body, "movimentacaoFinanceiras").toObject();
    EXPECT_EQ(movimento.value("idParcelaTitulo"), QJsonValue(15));
    EXPECT_EQ(movimento.value("valor"), QJsonValue(120.5));
    const QJsonObject linha = first(body, "formaBaixaFinanceiras").toObject();
    EXPECT_EQ(linha.value("listaFormaPagamento"), QJsonValue(50));
    EXPECT_EQ(linha.value("idContaEntrada"), QJsonValue(7));
    EXPECT_EQ(linha.value("valor"), QJsonValue(120.5));
}

// The value is the instalment's own, shown as money: one of thousands ("1.234,50") is settled at
// that value, never at nothing. The clerk cannot put another in its place: the field is disabled,
// and a paste into it changes nothing.
TEST_F(BaixaSimplificadaTest, AnInstalmentOfThousandsIsSettledAtItsOwnValue)
{
    backend.on(
        "GET", "/parcela-titulo/titulo/11", FakeReply::json(R"({"listHelper":[{"id":17}]})"));
    backend.on("GET",
               "/parcela-baixa-simplificada/pesquisa/17",
               FakeReply::json(R"({"id":17,"valor":1234.5,"vencimento":"2025-03-05T00:00:00",)"
                               R"("idTitulo":11,"numeroDocumento":"DOC-11","parcela":1,)"
                               R"("nome":"JOAO DA SILVA","tipoTitulo":"R","numeroContrato":321})"));
    form->SetTituloSimplificado(11);
    form->AwaitOpening();
    ASSERT_EQ(item("EditParcelaTitulo").Id, 17);
    ASSERT_EQ(form->EditValor->text(), QStringLiteral("1.234,50"));
    ASSERT_FALSE(form->EditValor->isEnabled());
    pasteText(form->EditValor, QStringLiteral("R$ 99,90"));
    EXPECT_EQ(form->EditValor->text(), QStringLiteral("1.234,50"));

    gravar();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirma, kSuccess }));
    const QJsonObject body = sent();
    EXPECT_EQ(first(body, "movimentacaoFinanceiras").toObject().value("valor"), QJsonValue(1234.5));
    EXPECT_EQ(first(body, "formaBaixaFinanceiras").toObject().value("valor"), QJsonValue(1234.5));
}

// Another method still travels as a plain line: its list id with the code "01".
// Over a saved title the window opens at its own width: the method's caption, which names the
// code, ends inside it.
TEST_F(BaixaSimplificadaTest, OverATitleTheMethodsCaptionShowsWhole)
{
    form->SetTituloSimplificado(9);
    form->AwaitOpening();
    TLabel *caption = form->LabelListaFormaPagamento;
    ASSERT_EQ(caption->text(), QStringLiteral("Forma da Movimentação - Código: 01"));
    const int fim = caption->mapTo(form.get(), QPoint(caption->width(), 0)).x();
    EXPECT_GE(caption->width(), QFontMetrics(caption->font()).horizontalAdvance(caption->text()));
    EXPECT_LE(fim, form->width());
}

TEST_F(BaixaSimplificadaTest, FromTheMenuItClearsItselfAndStays)
{
    item("EditParcelaTitulo").SetValueControl(QStringLiteral("16"));
    item("EditListaFormaPagamento").SetValueControl(QStringLiteral("54"));
    EXPECT_EQ(form->EditValor->text(), QStringLiteral("120,50"));

    gravar();
    EXPECT_EQ(fechou, 0);
    const QJsonObject body = sent();
    EXPECT_EQ(first(body, "movimentacaoFinanceiras").toObject().value("idParcelaTitulo"),
              QJsonValue(16));
    EXPECT_EQ(first(body, "formaBaixaFinanceiras").toObject().value("listaFormaPagamento"),
              QJsonValue(54));
    EXPECT_EQ(item("EditParcelaTitulo").Id, 0);
    EXPECT_EQ(form->EditValor->text(), QString());
    EXPECT_EQ(form->EditCodigo->text(), QString());
    EXPECT_EQ(form->DateEditData->date(), Date());
    EXPECT_TRUE(form->TipoTitulo().isEmpty());
}

// The settlement date is the clerk's: the instalment typed over (its first key clears the
// lookup) and another chosen keeps it; only a settlement done dates the window today again.
TEST_F(BaixaSimplificadaTest, TheClerksDateOutlivesTheInstalmentTypedOver)
{
    const TDateTime ontem = EncodeDate(2024, 2, 10);
    item("EditParcelaTitulo").SetValueControl(QStringLiteral("15"));
    form->DateEditData->setDate(ontem);
    form->EditParcelaTitulo->setFocus();
    form->EditParcelaTitulo->selectAll();
    typeText(form->EditParcelaTitulo, QStringLiteral("1"));
    EXPECT_EQ(item("EditParcelaTitulo").Id, 0);
    EXPECT_EQ(form->EditValor->text(), QString());
    EXPECT_EQ(form->DateEditData->date(), ontem);

    item("EditParcelaTitulo").SetValueControl(QStringLiteral("16"));
    gravar();
    const auto request = backend.last("POST", "/baixa-financeira");
    ASSERT_TRUE(request);
    EXPECT_NE(request->body.find("2024-02-10"), std::string::npos) << request->body;
    EXPECT_EQ(form->DateEditData->date(), Date());
}

// The instalment's document and due date come with its lookup's answer. What the clerk typed
// into them while that answer was late is his: the answer fills the rest and leaves it.
TEST_F(BaixaSimplificadaTest, ALateInstalmentKeepsWhatTheClerkTypedMeanwhile)
{
    HeldReply lenta(backend,
                    "GET",
                    "/parcela-baixa-simplificada",
                    FakeReply::json(R"({"listHelper":[{"id":15,"valor":120.5,)"
                                    R"("vencimento":"2025-03-05T00:00:00","idTitulo":9,)"
                                    R"("numeroDocumento":"DOC-9","parcela":1,)"
                                    R"("nome":"JOAO DA SILVA","tipoTitulo":"R"}],)"
                                    R"("total":1,"pages":1})"),
                    HeldReply::TOthers::Answered);
    form->EditParcelaTitulo->setFocus();
    typeText(form->EditParcelaTitulo, QStringLiteral("15"));
    pressKey(form->EditParcelaTitulo, Qt::Key_Return);
    ASSERT_TRUE(
        waitFor([this] { return backend.count("GET", "/parcela-baixa-simplificada") == 1; }));
    form->EditCodigo->setFocus();
    typeText(form->EditCodigo, QStringLiteral("REC 77"));
    form->DateEditVencimento->setIsEmpty(true);
    form->DateEditVencimento->setFocus();
    form->DateEditVencimento->setCursorPosition(0);
    typeText(form->DateEditVencimento, QStringLiteral("10042025"));
    lenta.release();
    ASSERT_TRUE(waitFor([this] { return item("EditParcelaTitulo").Id == 15; }));
    waitIdle();

    EXPECT_EQ(form->EditCodigo->text(), QStringLiteral("REC 77"));
    EXPECT_EQ(form->DateEditVencimento->date(), EncodeDate(2025, 4, 10));
    EXPECT_EQ(form->EditValor->text(), QStringLiteral("120,50"));
    EXPECT_EQ(form->TipoTitulo(), QStringLiteral("R"));

    // Emptied, they show the next instalment's.
    form->EditCodigo->clear();
    form->DateEditVencimento->setIsEmpty(true);
    item("EditParcelaTitulo").SetValueControl(QStringLiteral("16"));
    EXPECT_EQ(form->EditCodigo->text(), QStringLiteral("DOC-9"));
    EXPECT_EQ(form->DateEditVencimento->date(), EncodeDate(2025, 3, 5));
}

TEST_F(BaixaSimplificadaTest, ATitleWithoutInstalmentsIsRefusedAndNothingIsSent)
{
    form->SetTituloSimplificado(10);
    form->AwaitOpening();
    EXPECT_EQ(item("EditParcelaTitulo").Id, 0);
    // As the button runs it: a failure is shown.
    const auto click
        = [this] { TDravikHandleException::Guard([this] { form->RectangleGravarClick(); }); };
    // Refused before the question: nothing is asked.
    click();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().at(0).startsWith(
        QStringLiteral("WARNING:O campo Parcela do Título não possui um valor válido.")))
        << dialogs.messageTexts().at(0).toStdString();

    dialogs.clearMessages();
    item("EditParcelaTitulo").SetValueControl(QStringLiteral("15"));
    dialogs.answerQuestion(kNo);
    click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kConfirma });
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
}

// What the settlement would refuse is refused before the question: an instalment of a title of
// type "A" (its plain line would book the money in no account), the account emptied by the
// clerk. Nothing is asked, nothing is sent, the fields stay.
TEST_F(BaixaSimplificadaTest, ARefusedSettlementIsRefusedBeforeTheQuestion)
{
    backend.on("GET",
               "/parcela-baixa-simplificada/pesquisa/18",
               FakeReply::json(R"({"id":18,"valor":150,"vencimento":"2025-03-05T00:00:00",)"
                               R"("idTitulo":12,"numeroDocumento":"DOC-12","parcela":1,)"
                               R"("nome":"JOAO DA SILVA","tipoTitulo":"A","numeroContrato":0})"));
    const struct
    {
        const char *Parcela;
        bool SemConta;
        QString Recusa;
    } casos[] = {
        { "18", false, QStringLiteral("WARNING:A forma da movimentação") },
        { "16", true, QStringLiteral("WARNING:O campo Conta") },
    };
    for (const auto &caso : casos) {
        item("EditParcelaTitulo").SetValueControl(QLatin1String(caso.Parcela));
        ASSERT_FALSE(form->EditValor->text().isEmpty()) << caso.Parcela;
        if (caso.SemConta) {
            form->EditConta->setFocus();
            form->EditConta->selectAll();
            pressKey(form->EditConta, Qt::Key_Delete);
            pressKey(form->EditConta, Qt::Key_Tab);
        }
        dialogs.clearMessages();
        dialogs.answerAllQuestions(kYes);
        TDravikHandleException::Guard(
            [this] { form->RectangleGravar->OnClick(form->RectangleGravar); });
        ASSERT_EQ(dialogs.messageTexts().size(), 1)
            << caso.Parcela << ": " << dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(dialogs.messageTexts().at(0).startsWith(caso.Recusa))
            << dialogs.messageTexts().at(0).toStdString();
        EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u) << caso.Parcela;
        EXPECT_EQ(item("EditParcelaTitulo").Id, QString::fromLatin1(caso.Parcela).toLongLong());
        EXPECT_FALSE(form->EditValor->text().isEmpty()) << caso.Parcela;
    }
}

// The catalogue's lookup of instalments, with this subsystem's presenter and row.
TEST_F(BaixaSimplificadaTest, TheLookupFindsAnInstalmentByIdAndNamesItsContract)
{
    std::vector<const TPesquisaCatalogoInfo *> lookups;
    for (const TPesquisaCatalogoInfo *entry : catalogoEntries())
        if (entry->Pesquisa == QLatin1String("TPesquisaParcelaBaixaSimplificada"))
            lookups.push_back(entry);
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(catalogoProblems(lookups), QStringList());

    // As the title's first instalment is put in: by its id.
    item("EditParcelaTitulo").SetValueControl(QStringLiteral("15"));
    QStringList pedidos;
    for (const RecordedRequest &request : backend.requests())
        if (request.path.starts_with("/parcela-baixa-simplificada"))
            pedidos << QString::fromStdString(request.path
                                              + "?search=" + request.param("search").value_or(""));
    EXPECT_EQ(pedidos, QStringList { "/parcela-baixa-simplificada/pesquisa/15?search=" });
    EXPECT_EQ(item("EditParcelaTitulo").Id, 15);
    EXPECT_EQ(form->EditParcelaTitulo->text(), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(form->LabelParcelaTitulo->text(),
              QStringLiteral("Parcela do Título - Contrato: 321"));
}

TEST_F(BaixaSimplificadaTest, ARefusedSettlementShowsItsTextAndKeepsTheFields)
{
    backend.on("POST", "/baixa-financeira", FakeReply::text("WARNING:Parcela já baixada.", 400));
    form->SetTituloSimplificado(9);
    form->AwaitOpening();
    gravar();
    EXPECT_EQ(dialogs.messageTexts().last(), QStringLiteral("WARNING:Parcela já baixada."));
    EXPECT_EQ(fechou, 0);
    EXPECT_EQ(item("EditParcelaTitulo").Id, 15);
    EXPECT_EQ(form->EditValor->text(), QStringLiteral("120,50"));
}

// The rows the lookup offers show the instalment's value as money, whole: the three lines fit
// their label, so the foot of the decimal comma is not cut into a point. (The row's font follows
// the screen's width: the office screen's case, 1366 pixels wide, is in tests/windows.)
TEST_F(BaixaSimplificadaTest, TheLookupsRowsShowTheValueAsMoney)
{
    std::unique_ptr<TFormPrincipalTeste> principal(TFormBase::Create<TFormPrincipalTeste>());
    principal->Install();
    backend.on("GET",
               "/parcela-baixa-simplificada",
               FakeReply::json(R"({"listHelper":[)"
                               R"({"id":15,"idTitulo":9,"nome":"JOAO","numeroDocumento":"DOC-9",)"
                               R"("parcela":1,"possuiBaixa":0,"tipoTitulo":"R","valor":100,)"
                               R"("vencimento":"2025-03-05T00:00:00"},)"
                               R"({"id":16,"idTitulo":9,"nome":"JOAO","numeroDocumento":"DOC-9",)"
                               R"("parcela":2,"possuiBaixa":0,"tipoTitulo":"R","valor":1234.5,)"
                               R"("vencimento":"2025-04-05T00:00:00"}],"total":2,"pages":1})"));
    form->EditParcelaTitulo->setText(QStringLiteral("JOAO"));
    item("EditParcelaTitulo").ClickSearch();
    const auto janela = [] {
        TPesquisa *pesquisa = TApplicationZunta::GetInstance().OpenedPesquisa.data();
        return pesquisa ? pesquisa->FormPesquisa() : nullptr;
    };
    QStringList linhas;
    QList<TLabel *> labels;
    ASSERT_TRUE(waitFor([&] {
        if (!janela() || !janela()->LayoutControlsForm->isEnabled())
            return false;
        linhas.clear();
        labels.clear();
        for (QWidget *control : janela()->VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<TFrameBaseAdapterPesquisa *>(control)) {
                linhas << row->LabelDescricao->text();
                labels << row->LabelDescricao;
            }
        return linhas.size() == 2;
    }));
    EXPECT_EQ(linhas,
              (QStringList { "Nome: JOAO\r\nVencto: 05/03/2025\r\nDoc: DOC-9 - Valor: 100,00",
                             "Nome: JOAO\r\nVencto: 05/04/2025\r\nDoc: DOC-9 - Valor: 1.234,50" }));
    for (TLabel *label : labels) {
        const QRect texto = QFontMetrics(label->font())
                                .boundingRect(QRect(0, 0, label->width(), 1000),
                                              Qt::AlignLeft | Qt::AlignTop,
                                              label->text().remove(u'\r'));
        EXPECT_LE(texto.height(), label->height()) << label->text().toStdString();
    }
    janela()->SpeedButtonClose->click();
    ASSERT_TRUE(waitFor([] {
        FlushDeletes();
        return TApplicationZunta::GetInstance().OpenedPesquisa.isNull();
    }));
    TApplicationZunta::ResetInstance();
    FlushDeletes();
}

// The window the title window opens over a title just saved, as it opens it: created by its class
// name, given the title, hosted.
class BaixaSimplificadaDoTituloTest : public BaixaSimplificadaTest
{
protected:
    // Hosts it for title 9; AVigia runs every few milliseconds with it while it is hosted, with
    // null before.
    void abrir(const std::function<void(TFormViewBaixaSimplificada *)> &AVigia)
    {
        backend.clearRequests();
        dialogs.clearMessages();
        WatchHostedView<TFormViewBaixaSimplificada>(
            [] {
                // As the title window does.
                TDravikHandleException::Guard([] {
                    auto baixa = CreateViewByClassName<IFormViewBaixaSimplificada>(
                        QStringLiteral("TFormViewBaixaSimplificada"));
                    baixa->SetTituloSimplificado(9);
                    baixa.ShowModal(false, true);
                });
            },
            AVigia);
        // The reads let go have ended.
        waitIdle();
    }
    std::size_t lidas(const std::string &APrefixo) const
    {
        std::size_t count = 0;
        for (const RecordedRequest &request : backend.requests())
            count += request.method == "GET" && request.path.starts_with(APrefixo) ? 1 : 0;
        return count;
    }
};

// The window shows at once and reads the title's instalments as it opens, under its busy sign; a
// close meanwhile closes it, and the instalment the read brings afterwards is never looked up
// into it.
TEST_F(BaixaSimplificadaDoTituloTest, ItShowsAtOnceReadsUnderItsSignAndACloseClosesIt)
{
    HeldReply titulo(backend,
                     "GET",
                     "/parcela-titulo/titulo/9",
                     FakeReply::json(R"({"listHelper":[{"id":15},{"id":16}]})"),
                     HeldReply::TOthers::Answered);
    THeldOpening visto;
    QElapsedTimer relogio;
    relogio.start();
    abrir([&](TFormViewBaixaSimplificada *ABaixa) {
        if (ABaixa)
            visto.Watch(*ABaixa, lidas("/parcela-titulo/titulo/9") == 1, [&] { titulo.release(); });
        else if (relogio.elapsed() > 3000)
            // Not shown while its title is read: the read is let go, so the step goes on.
            titulo.release();
    });
    titulo.release();
    EXPECT_TRUE(visto.ReadWhileOpening) << "the title was not read as the window opened, shown";
    EXPECT_TRUE(visto.Busy) << "no busy sign while the title was read";
    EXPECT_TRUE(visto.Closed);
    EXPECT_EQ(lidas("/parcela-titulo/titulo/9"), 1u);
    EXPECT_EQ(lidas("/lista-sistema/"), 1u);
    EXPECT_EQ(lidas("/parcela-baixa-simplificada"), 0u)
        << "an instalment looked up after the close";
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// The back end failing the title: told once, and the window goes with nothing to settle.
TEST_F(BaixaSimplificadaDoTituloTest, AFailedReadIsToldOnceAndTheWindowGoes)
{
    const std::string falha = "ERROR:Serviço indisponível.";
    // The failure comes once the window shows (or, never shown, after a while).
    HeldReply titulo(backend,
                     "GET",
                     "/parcela-titulo/titulo/9",
                     FakeReply::text(falha, 500),
                     HeldReply::TOthers::Answered);
    bool aberta = false;
    QElapsedTimer relogio;
    relogio.start();
    abrir([&](TFormViewBaixaSimplificada *ABaixa) {
        aberta = aberta || ABaixa;
        if (ABaixa || relogio.elapsed() > 3000)
            titulo.release();
        // Left open once its opening is over: closed, so the step ends.
        if (ABaixa && !ABaixa->IsOpening())
            ABaixa->SpeedButtonClose->OnClick(ABaixa->SpeedButtonClose);
    });
    titulo.release();
    EXPECT_TRUE(aberta) << "the window never showed";
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QString::fromStdString(falha) });
    EXPECT_EQ(lidas("/parcela-baixa-simplificada"), 0u);
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
}

} // namespace
} // namespace receipts_app_view_baixasimplificada
