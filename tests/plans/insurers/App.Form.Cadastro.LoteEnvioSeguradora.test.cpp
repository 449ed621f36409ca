#include "App.Form.Cadastro.LoteEnvioSeguradora.h"

#include "App.Adapter.Frame.LoteEnvioSeguradora.h"
#include "App.Base.Form.View.h"
#include "App.Interf.Form.LayoutMapfre.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/HeldReply.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <optional>
#include <vector>

namespace {

// How the insurer file window was opened: its batch and mode.
struct TLayoutAberto
{
    std::int64_t Id = 0;
    bool Importar = false;
    bool GerarExcel = false;
};

std::vector<TLayoutAberto> &layoutsAbertos()
{
    static std::vector<TLayoutAberto> abertos;
    return abertos;
}

// The insurer file window as a test registers it under its class name: it records how it was
// set up and closes itself as soon as its container shows it.
class TFormLayoutMapfreTeste final : public TFormBaseView, public IFormLayoutMapfre
{
public:
    explicit TFormLayoutMapfreTeste(QWidget *AParent)
        : TFormBaseView(QStringLiteral("TFormLayoutMapfre"), AParent)
    {
        layoutsAbertos().emplace_back();
        QTimer::singleShot(0, this, [this] { ExecuteProcCloseForm(); });
    }
    bool IgnorePermission() override { return true; }
    void SetID(std::int64_t AValue) override { layoutsAbertos().back().Id = AValue; }
    void SetImportar(bool AValue) override { layoutsAbertos().back().Importar = AValue; }
    void SetGerarExcel(bool AValue) override { layoutsAbertos().back().GerarExcel = AValue; }
};

const QString kGerarAgora = QStringLiteral("QUESTION:Deseja gerar o arquivo de layout agora?");
const QString kAtualizarListagem
    = QStringLiteral("QUESTION:Deseja atualizar as informações da listagem?");

// The stand-in back end's seed: insurer 950; types NEW (1350) and PAG (1351) of "LAYOUT_MAPFRE";
// batches 1355 (NEW 2025/1, generated, request 1360 of 50), 1356 (PAG 2025/2) and 1357 (NEW
// 2026/1, request 1361 of 20).
class FormCadastroLoteEnvioSeguradoraTest
    : public RegistrationWindowFixture<TFormCadastroLoteEnvioSeguradora,
                                       TLoteEnvioSeguradoraFrameAdapter>
{
protected:
    FormCadastroLoteEnvioSeguradoraTest()
        : RegistrationWindowFixture("TFormCadastroLoteEnvioSeguradora",
                                    "/lote-envio-seguradora/complex")
    { }

    void SetUp() override
    {
        layoutsAbertos().clear();
        RegistrationWindowFixture::SetUp();
    }
    void TearDown() override
    {
        RegistrationWindowFixture::TearDown();
        layoutsAbertos().clear();
    }

    // The test's insurer file window, registered for as long as the returned object lives.
    static TClassRegistration registerLayoutWindow()
    {
        return TClassRegistration(QStringLiteral("TFormLayoutMapfre"), layoutWindow());
    }
    static TFormFactory layoutWindow()
    {
        return [](QWidget *AParent) -> TFormBase * {
            return TFormBase::Create<TFormLayoutMapfreTeste>(AParent);
        };
    }
    TLoteEnvioSeguradoraFrameAdapter *rowOf(std::int64_t AId)
    {
        for (TLoteEnvioSeguradoraFrameAdapter *row : frames())
            if (row->TagString == QString::number(AId))
                return row;
        return nullptr;
    }
    void openBatch(std::int64_t AId)
    {
        search();
        TLoteEnvioSeguradoraFrameAdapter *row = rowOf(AId);
        ASSERT_NE(row, nullptr);
        row->SpeedButtonEdit->click();
        waitIdle();
        ASSERT_TRUE(recordTabActive());
    }
    void chooseType(std::int64_t AIdLista)
    {
        form->Presenter()
            ->FindItemControl(QStringLiteral("EditListaTipoLoteEnvio"))
            ->SetValueControl(QString::number(AIdLista));
        waitIdle();
    }
    void save(std::initializer_list<int> AAnswers = { kNo })
    {
        dialogs.clearMessages();
        dialogs.answerQuestions(AAnswers);
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    QJsonArray requisicoes() { return listOf(lastPost(), "requisicaoNumeroSorteios"); }
};

TEST_F(FormCadastroLoteEnvioSeguradoraTest, RowsShowTypeNumberAndWhetherTheFileWasGenerated)
{
    search();
    TLoteEnvioSeguradoraFrameAdapter *gerado = rowOf(1355);
    TLoteEnvioSeguradoraFrameAdapter *pendente = rowOf(1356);
    ASSERT_NE(gerado, nullptr);
    ASSERT_NE(pendente, nullptr);
    EXPECT_EQ(gerado->LabelTipoLoteEnvio->text(),
              QStringLiteral("SOLICITAÇÃO DE NÚMEROS DA SORTE"));
    EXPECT_EQ(gerado->LabelSeguradora->text(), QStringLiteral("MAPFRE SEGUROS GERAIS S.A."));
    EXPECT_EQ(gerado->LabelAnoSequencial->text(), QStringLiteral("2025-000001"));
    EXPECT_EQ(gerado->LabelData->text(), QStringLiteral("01/12/2025"));
    EXPECT_FALSE(gerado->LabelGerado->isHidden());
    EXPECT_TRUE(pendente->LabelGerado->isHidden());
    EXPECT_NE(gerado->RectangleColorStatus->fillColor(),
              pendente->RectangleColorStatus->fillColor());
}

// A loaded NEW batch shows its request's quantity and sends the request's own id back, so it is
// updated, not added again; turning it into a PAG batch empties and locks the quantity and sends
// no request at all.
TEST_F(FormCadastroLoteEnvioSeguradoraTest, LoadedNewBatchKeepsItsRequestAndAnotherTypeDropsIt)
{
    openBatch(1357);
    EXPECT_EQ(form->EditQuantidade->text(), QStringLiteral("20"));
    EXPECT_TRUE(form->EditQuantidade->isEnabled());
    EXPECT_EQ(form->TipoLoteEnvio(), QStringLiteral("NEW"));
    form->EditQuantidade->setText(QStringLiteral("50"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kSuccess, kGerarAgora }));
    ASSERT_EQ(requisicoes().size(), 1);
    EXPECT_EQ(requisicoes().at(0).toObject().value("id").toInteger(), 1361);
    EXPECT_EQ(requisicoes().at(0).toObject().value("quantidade").toInt(), 50);
    EXPECT_EQ(lastPost().value("id").toInteger(), 1357);

    openBatch(1357);
    chooseType(1351);
    EXPECT_EQ(form->TipoLoteEnvio(), QStringLiteral("PAG"));
    EXPECT_TRUE(form->EditQuantidade->text().isEmpty());
    EXPECT_FALSE(form->EditQuantidade->isEnabled());
    save();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kSuccess, kGerarAgora }));
    EXPECT_TRUE(requisicoes().isEmpty());
    EXPECT_EQ(lastPost().value("listaTipoLoteEnvio").toInteger(), 1351);
}

// The NEW file gives the quantity seven digits: a wider one is refused at the save, nothing
// posted, instead of failing at the generation or, past the integer's range, saving as 0.
TEST_F(FormCadastroLoteEnvioSeguradoraTest, AQuantityWiderThanTheFilesFieldIsRefusedAtTheSave)
{
    const QString refused = QStringLiteral(
        "WARNING:A informação Qtde. Núm. Sorte é inválida.\r\nO máximo é 9999999.");
    const struct
    {
        const char *quantidade;
        bool saved;
    } cases[] = { { "9999999", true }, { "10000000", false }, { "2147483648", false } };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.quantidade);
        openBatch(1357);
        form->EditQuantidade->setText(QLatin1String(row.quantidade));
        const std::size_t saves = demo.backend().count("POST", "/lote-envio-seguradora/complex");
        save();
        EXPECT_EQ(demo.backend().count("POST", "/lote-envio-seguradora/complex"),
                  saves + (row.saved ? 1 : 0));
        if (row.saved) {
            ASSERT_EQ(requisicoes().size(), 1);
            EXPECT_EQ(requisicoes().at(0).toObject().value("quantidade").toInt(), 9999999);
        } else {
            EXPECT_EQ(dialogs.messageTexts(), QStringList { refused });
            EXPECT_TRUE(recordTabActive());
        }
    }
}

// A batch opened reads its list row (its request's quantity) beside its record, not once the
// record is in: with the record's reply held the row's read has gone out already; each goes once.
TEST_F(FormCadastroLoteEnvioSeguradoraTest, ABatchOpenedReadsItsRowBesideItsRecordOnce)
{
    const std::string registro = "/lote-envio-seguradora/1357";
    const std::string linha = "/lote-envio-seguradora/pesquisa/1357";
    search();
    TLoteEnvioSeguradoraFrameAdapter *row = rowOf(1357);
    ASSERT_NE(row, nullptr);
    demo.backend().clearRequests();
    {
        HeldReply held(
            demo.backend(),
            "GET",
            registro,
            [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
            HeldReply::TOthers::Answered);
        row->SpeedButtonEdit->click();
        EXPECT_TRUE(waitFor([&] { return demo.backend().count("GET", linha) > 0; }))
            << "the row was read only once the record was in";
    }
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditQuantidade->text(), QStringLiteral("20"));
    EXPECT_EQ(demo.backend().count("GET", registro), 1u);
    EXPECT_EQ(demo.backend().count("GET", linha), 1u);
}

// A NEW batch asks the insurer for draw numbers: its type typed over (which empties the quantity)
// and chosen again, or a quantity of 0, is refused at the save with nothing posted, instead of
// asking for none; the batch keeps its own request, saved once a quantity is typed.
TEST_F(FormCadastroLoteEnvioSeguradoraTest, ANewBatchWithoutAQuantityIsRefusedAtTheSave)
{
    const QString refused
        = QStringLiteral("WARNING:O campo Qtde. Núm. Sorte não possui um valor válido.");
    for (const char *quantidade : { "", "0" }) {
        SCOPED_TRACE(quantidade);
        openBatch(1357);
        chooseType(1351);
        ASSERT_TRUE(form->EditQuantidade->text().isEmpty());
        chooseType(1350);
        ASSERT_EQ(form->TipoLoteEnvio(), QStringLiteral("NEW"));
        ASSERT_TRUE(form->EditQuantidade->isEnabled());
        form->EditQuantidade->setText(QLatin1String(quantidade));
        const std::size_t saves = demo.backend().count("POST", "/lote-envio-seguradora/complex");
        save();
        EXPECT_EQ(demo.backend().count("POST", "/lote-envio-seguradora/complex"), saves);
        EXPECT_EQ(dialogs.messageTexts(), QStringList { refused });
        EXPECT_TRUE(recordTabActive());
    }
    form->EditQuantidade->setText(QStringLiteral("30"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kSuccess, kGerarAgora }));
    ASSERT_EQ(requisicoes().size(), 1);
    EXPECT_EQ(requisicoes().at(0).toObject().value("id").toInteger(), 1361);
    EXPECT_EQ(requisicoes().at(0).toObject().value("quantidade").toInt(), 30);
}

// The clerk corrects the type's text (its first key takes the type away) and chooses NEW again:
// the quantity typed is still there and goes with the save. Another type chosen takes it away.
TEST_F(FormCadastroLoteEnvioSeguradoraTest, TheTypeTypedOverKeepsTheQuantityForTheTypeChosenNext)
{
    openBatch(1357);
    form->EditQuantidade->setText(QStringLiteral("50"));
    const auto typeOver = [this](const QString &AId) {
        form->EditListaTipoLoteEnvio->setFocus();
        form->EditListaTipoLoteEnvio->selectAll();
        typeText(form->EditListaTipoLoteEnvio, AId);
        pressKey(form->EditListaTipoLoteEnvio, Qt::Key_Return);
        waitIdle();
    };
    typeOver(QStringLiteral("1350"));
    ASSERT_EQ(form->TipoLoteEnvio(), QStringLiteral("NEW"));
    EXPECT_EQ(form->EditQuantidade->text(), QStringLiteral("50"));
    EXPECT_TRUE(form->EditQuantidade->isEnabled());
    save();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kSuccess, kGerarAgora }));
    ASSERT_EQ(requisicoes().size(), 1);
    EXPECT_EQ(requisicoes().at(0).toObject().value("id").toInteger(), 1361);
    EXPECT_EQ(requisicoes().at(0).toObject().value("quantidade").toInt(), 50);

    typeOver(QStringLiteral("1351"));
    ASSERT_EQ(form->TipoLoteEnvio(), QStringLiteral("PAG"));
    EXPECT_TRUE(form->EditQuantidade->text().isEmpty());
    EXPECT_FALSE(form->EditQuantidade->isEnabled());
}

TEST_F(FormCadastroLoteEnvioSeguradoraTest, ClearingTheTypeEmptiesTheQuantity)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(form->EditAno->text(), QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(form->EditQuantidade->isEnabled());
    chooseType(1350);
    ASSERT_TRUE(form->EditQuantidade->isEnabled());
    form->EditQuantidade->setText(QStringLiteral("30"));
    form->Presenter()->FindItemControl(QStringLiteral("EditListaTipoLoteEnvio"))->Clear();
    waitIdle();
    EXPECT_TRUE(form->EditQuantidade->text().isEmpty());
    EXPECT_TRUE(form->TipoLoteEnvio().isEmpty());
}

// A new, ungenerated batch is offered its file at once: the insurer file window opens for the
// saved batch (no list question on the record tab); without that window the user is told and
// the batch stays saved.
TEST_F(FormCadastroLoteEnvioSeguradoraTest, SavingAnUngeneratedBatchOffersToGenerateItsFile)
{
    for (const bool registered : { true, false }) {
        SCOPED_TRACE(registered ? "registered" : "unregistered");
        std::optional<TClassRegistration> layout;
        // Unregistered: the plans library's own window is masked by a factory that gives none.
        layout.emplace(QStringLiteral("TFormLayoutMapfre"),
                       registered ? layoutWindow()
                                  : TFormFactory([](QWidget *) -> TFormBase * { return nullptr; }));
        layoutsAbertos().clear();
        form->SpeedButtonNovo->click();
        waitIdle();
        form->Presenter()
            ->FindItemControl(QStringLiteral("EditSeguradora"))
            ->SetValueControl(QStringLiteral("950"));
        chooseType(1350);
        form->EditQuantidade->setText(QStringLiteral("40"));
        const std::size_t saves = demo.backend().count("POST", "/lote-envio-seguradora/complex");
        save({ kYes });
        EXPECT_EQ(demo.backend().count("POST", "/lote-envio-seguradora/complex"), saves + 1);
        const QJsonObject body = lastPost();
        EXPECT_EQ(body.value("idSeguradora").toInteger(), 950);
        EXPECT_FALSE(body.value("gerado").toBool());
        ASSERT_EQ(requisicoes().size(), 1);
        EXPECT_EQ(requisicoes().at(0).toObject().value("id").toInteger(), 0);
        EXPECT_EQ(requisicoes().at(0).toObject().value("quantidade").toInt(), 40);

        QStringList expected { kSuccess, kGerarAgora };
        if (registered) {
            ASSERT_EQ(layoutsAbertos().size(), 1u);
            EXPECT_GT(layoutsAbertos().front().Id, 0);
            EXPECT_FALSE(layoutsAbertos().front().Importar);
            EXPECT_FALSE(layoutsAbertos().front().GerarExcel);
        } else {
            EXPECT_TRUE(layoutsAbertos().empty());
            expected << QStringLiteral(
                "WARNING:O formulário TFormLayoutMapfre não está disponível.");
        }
        EXPECT_EQ(dialogs.messageTexts(), expected);
    }
}

TEST_F(FormCadastroLoteEnvioSeguradoraTest, SavingAGeneratedBatchAsksNothingMore)
{
    const TClassRegistration layout = registerLayoutWindow();
    openBatch(1355);
    EXPECT_TRUE(form->CheckBoxGerado->isChecked());
    EXPECT_FALSE(form->CheckBoxGerado->isEnabled());
    save({});
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_TRUE(lastPost().value("gerado").toBool());
    EXPECT_TRUE(layoutsAbertos().empty());
}

// From the list the file window opens for a row's batch, or to import, or to build the workbook;
// closing it offers to search the list again, which happens only on a yes.
TEST_F(FormCadastroLoteEnvioSeguradoraTest, FileWindowOpensFromTheListInItsModeAndOffersANewSearch)
{
    const TClassRegistration layout = registerLayoutWindow();
    search();
    struct Case
    {
        const char *Name;
        std::function<void()> Click;
        TLayoutAberto Expected;
        int Answer;
    };
    const std::vector<Case> cases {
        { "row",
          [this] { rowOf(1356)->SpeedButtonGerarLayout->click(); },
          { 1356, false, false },
          kYes },
        { "import", [this] { form->RectangleImportarClick(); }, { 0, true, false }, kNo },
        { "workbook", [this] { form->RectangleGerarExcelClick(); }, { 0, false, true }, kYes },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        layoutsAbertos().clear();
        const std::size_t searches = demo.backend().count("GET", "/lote-envio-seguradora");
        dialogs.clearMessages();
        dialogs.answerQuestion(c.Answer);
        c.Click();
        waitIdle();
        ASSERT_EQ(layoutsAbertos().size(), 1u);
        EXPECT_EQ(layoutsAbertos().front().Id, c.Expected.Id);
        EXPECT_EQ(layoutsAbertos().front().Importar, c.Expected.Importar);
        EXPECT_EQ(layoutsAbertos().front().GerarExcel, c.Expected.GerarExcel);
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kAtualizarListagem });
        EXPECT_EQ(demo.backend().count("GET", "/lote-envio-seguradora"),
                  searches + (c.Answer == kYes ? 1 : 0));
        EXPECT_FALSE(frames().isEmpty());
    }
}

// The file window reads its batch's row before it shows: a failed read is told once, the window
// never shows, no new search is offered and the list is left as it was, its busy sign gone.
TEST_F(FormCadastroLoteEnvioSeguradoraTest,
       AFileWindowWhoseBatchCannotBeReadIsToldOnceAndNeverShows)
{
    search();
    TLoteEnvioSeguradoraFrameAdapter *row = rowOf(1356);
    ASSERT_NE(row, nullptr);
    demo.backend().on("GET",
                      "/lote-envio-seguradora/pesquisa/1356",
                      FakeReply::text("ERROR:Falha interna.", 500));
    const std::size_t reads = demo.backend().count("GET", "/lote-envio-seguradora/pesquisa/1356");
    dialogs.clearMessages();
    row->SpeedButtonGerarLayout->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QStringLiteral("ERROR:Falha interna.") });
    EXPECT_EQ(demo.backend().count("GET", "/lote-envio-seguradora/pesquisa/1356"), reads + 1);
    EXPECT_FALSE(form->IsBusyIndicatorShown());
    EXPECT_FALSE(frames().isEmpty());
}

bool overlayShowing()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *container = dynamic_cast<TFormContainer *>(widget);
            container && container->IsShowing())
            return true;
    return false;
}

// The count comes from a worker behind the overlay (the reply waits until the overlay was seen);
// a reply that is no number is an error, and the overlay goes either way.
TEST_F(FormCadastroLoteEnvioSeguradoraTest, FreeDrawNumbersAreCountedOnAWorker)
{
    struct Case
    {
        const char *Reply;
        QString Message;
    };
    const Case cases[] {
        { "1234", QStringLiteral("SUCCESSQuantidade de Números de Sorteio Disponíveis:\r\n1234") },
        { "abc", QStringLiteral("'abc' is not a valid integer value") },
        // A gateway's page is told as the back end's fault, never read as a count.
        { "<html><body>Bad Gateway</body></html>",
          QStringLiteral("ERROR:Resposta inválida do servidor (status 200).") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Reply);
        std::atomic<bool> overlaySeen = false;
        demo.backend().on("GET",
                          "/layout-mapfre/quantidade-numeros-sorteio",
                          [&overlaySeen, &c](const RecordedRequest &) {
                              const auto deadline
                                  = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                              while (!overlaySeen && std::chrono::steady_clock::now() < deadline)
                                  std::this_thread::yield();
                              return FakeReply::text(c.Reply);
                          });
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&overlaySeen] {
            if (overlayShowing())
                overlaySeen = true;
        });
        watcher.start(5);
        dialogs.clearMessages();
        form->RectangleNumerosDisponiveisClick();
        ASSERT_TRUE(waitFor([this] { return !dialogs.messages().empty(); }));
        waitIdle();
        watcher.stop();
        EXPECT_TRUE(overlaySeen);
        EXPECT_FALSE(overlayShowing());
        EXPECT_EQ(dialogs.messageTexts(), QStringList { c.Message });
    }
}

} // namespace
