/*
 * Tests for the cemetery plot registration window and its use sub-window, run against the demo
 * back end's seeded plots. Parameterised tests cover each list row's status colour and the release
 * date rule. Fixture tests open a plot, edit its uses and save, checking the body posted to
 * /cemiterio-local/complex: kept uses, removed stored ones, a use still open in its window, and
 * refused contract and date values. A second group checks how the block filter and the search text
 * work together across searches and pages. The uses sub-window is taken from the main window once
 * the fixture has opened it.
 */
#include "App.Form.Cadastro.CemiterioLocal.h"

#include "App.Adapter.Frame.CemiterioLocal.h"
#include "App.Adapter.Frame.CemiterioLocalUso.h"
#include "App.Form.SubCadastro.CemiterioLocalUso.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.CemiterioLocal.h"
#include "App.Presenter.CemiterioLocalUso.h"
#include "Common.Base.ClassInfo.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs the shared presenter contract suite against both presenters.
INSTANTIATE_TYPED_TEST_SUITE_P(CemiterioLocal, PresenterContract, TCemiterioLocalPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(CemiterioLocalUso, PresenterContract, TCemiterioLocalUsoPresenter);

TEST(CemiterioLocalUsoOSTest, IsKnownToTheClassRegistryByName)
{
    // FindClass gives null for a name that is not registered.
    EXPECT_NE(TClassRegistry::FindClass(QStringLiteral("TCemiterioLocalUsoOSEntity")), nullptr);
}

// One plot row built from a list table row.
struct StatusCase
{
    const char *name;
    const char *status;
    std::optional<TAlphaColor> color; // none: the bar keeps a new row's colour
};

// Only the four exact upper-case statuses get a colour. "livre" in lower case and any other status
// keep the default.
const StatusCase kStatusCases[] = {
    { "Free", "LIVRE", 0xFF008000 },         { "Occupied", "OCUPADO", 0xFFFF0000 },
    { "Reserved", "RESERVADO", 0xFFFFFF00 }, { "Released", "LIBERADO", 0xFF0000FF },
    { "LowerCase", "livre", std::nullopt },  { "Other", "INTERDITADO", std::nullopt },
};

class CemiterioLocalRowTest : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(CemiterioLocalRowTest, StatusBarTakesTheColourOfTheExactStatus)
{
    const auto presenter = TBasePresenter::Create<TCemiterioLocalPresenter>();
    TMemTable &table = presenter->DataSetInfo();
    table.Open();
    // The row is appended and posted, so it is the table's current row when the adapter is built
    // from the table.
    table.Append();
    table.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("A-01"));
    table.FieldByName(QStringLiteral("CEMITERIO_RUA"))->SetAsString(QStringLiteral("ACÁCIAS"));
    table.FieldByName(QStringLiteral("CEMITERIO_BLOCO"))->SetAsString(QStringLiteral("A"));
    table.FieldByName(QStringLiteral("DESCRICAO_STATUS"))
        ->SetAsString(QString::fromUtf8(GetParam().status));
    table.Post();
    // A default adapter supplies the default bar colour, so the test does not have to hard-code
    // it.
    const TCemiterioLocalFrameAdapter blank;
    std::unique_ptr<TCemiterioLocalFrameAdapter> row(
        TFrameBaseAdapter::New<TCemiterioLocalFrameAdapter>(nullptr, table));
    EXPECT_EQ(row->RectangleColorStatus->fillColor(),
              GetParam().color.value_or(blank.RectangleColorStatus->fillColor()));
    // Street and block are shown as "Rua <street> Bloco <block>".
    EXPECT_EQ(row->LabelCemiterioBloco->text(), QStringLiteral("Rua ACÁCIAS Bloco A"));
    // Null deceased and contractor: empty labels.
    EXPECT_EQ(row->LabelFalecido->text(), QString());
    EXPECT_EQ(row->LabelContratante->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Status,
                         CemiterioLocalRowTest,
                         ::testing::ValuesIn(kStatusCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct LiberacaoCase
{
    const char *name;
    // Dates as year, month, day.
    int inicio[3];
    int liberacao[3];
};

// The release date is 36 months after the start. A 29 February start falls to the 28th because
// 2027 is not a leap year.
const LiberacaoCase kLiberacaoCases[] = {
    { "SameDayThreeYearsLater", { 2024, 3, 15 }, { 2027, 3, 15 } },
    { "LeapDayFallsToTheMonthsLastDay", { 2024, 2, 29 }, { 2027, 2, 28 } },
    { "EndOfMonth", { 2025, 1, 31 }, { 2028, 1, 31 } },
};

class DataLiberacaoTest : public ::testing::TestWithParam<LiberacaoCase>
{
};

TEST_P(DataLiberacaoTest, ReleaseIsThirtySixMonthsAfterTheStart)
{
    const auto &c = GetParam();
    EXPECT_EQ(DateToStr(DataLiberacaoCemiterioLocalUso(
                  EncodeDate(c.inicio[0], c.inicio[1], c.inicio[2]))),
              DateToStr(EncodeDate(c.liberacao[0], c.liberacao[1], c.liberacao[2])));
}

INSTANTIATE_TEST_SUITE_P(Liberacao,
                         DataLiberacaoTest,
                         ::testing::ValuesIn(kLiberacaoCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The seed's plots: 8550 "A-01" (BLOCO A of RUA DAS ACÁCIAS, JAZIGO DUPLO of capacity 2,
// OCUPADO) with uses 8560 (JOSÉ CARLOS DOS SANTOS, "U-1") and 8561 (ROBERTO ALVES MOREIRA,
// "U-2"); 8551 "B-07" (LIVRE) without uses.
class FormCadastroCemiterioLocalTest
    : public RegistrationWindowFixture<TFormCadastroCemiterioLocal, TCemiterioLocalFrameAdapter>
{
protected:
    FormCadastroCemiterioLocalTest()
        : RegistrationWindowFixture("TFormCadastroCemiterioLocal", "/cemiterio-local/complex")
    { }

    void SetUp() override
    {
        // The sub-window is taken only after the base SetUp has created the form. If no form was
        // made, usos stays null.
        RegistrationWindowFixture::SetUp();
        if (form)
            usos = form->FormSubCadastroCemiterioLocalUso();
    }

    void openPlot(const QString &ADescricao)
    {
        search(ADescricao);
        TCemiterioLocalFrameAdapter *row
            = frameOf(&TCemiterioLocalFrameAdapter::LabelDescricao, ADescricao);
        ASSERT_NE(row, nullptr) << ADescricao.toStdString();
        row->SpeedButtonEdit->click();
        waitIdle();
        ASSERT_TRUE(recordTabActive());
        // The uses group is shown so that its rows can be found and clicked.
        showGroup(form, QStringLiteral("Utilizações"));
    }
    // The listed uses as "deceased|start|release".
    QStringList uses() const
    {
        QStringList texts;
        for (TCemiterioLocalUsoFrameAdapter *row : rowsOf<TCemiterioLocalUsoFrameAdapter>(usos))
            texts << row->LabelFalecido->text() + u'|' + row->LabelDataInicio->text() + u'|'
                    + row->LabelDataLiberacao->text();
        // Sorted, so that the order of the rows does not matter.
        texts.sort();
        return texts;
    }
    // Types a new use; stored in the list only with AStore.
    void typeUse(const QString &AIdentificacao, std::int64_t AIdPessoa, bool AStore = true)
    {
        usos->SpeedButtonNovo->click();
        waitIdle();
        typeText(usos->EditIdentificacao, AIdentificacao);
        // The person is set through its item control, so that the lookup fills in the deceased;
        // the wait lets it finish.
        usos->Presenter()
            ->FindItemControl(QStringLiteral("EditPessoa"))
            ->SetValueControl(QString::number(AIdPessoa));
        waitIdle();
        if (AStore) {
            usos->SpeedButtonSalvar->click();
            waitIdle();
        }
    }
    void removeUse(const QString &AFalecido)
    {
        for (TCemiterioLocalUsoFrameAdapter *row : rowsOf<TCemiterioLocalUsoFrameAdapter>(usos))
            if (row->LabelFalecido->text() == AFalecido) {
                // The removal asks for confirmation, so the answer is queued before the click.
                dialogs.answerQuestion(kYes);
                row->SpeedButtonRemove->click();
                waitIdle();
                return;
            }
        // Reached only when no listed use matches the name.
        ADD_FAILURE() << "no listed use " << AFalecido.toStdString();
    }
    void save()
    {
        // Old messages are cleared so that messageTexts holds only what this save shows.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    static QStringList identificacoes(const QJsonObject &ABody)
    {
        QStringList texts;
        for (const QJsonValue &uso : listOf(ABody, "cemiterioLocalUso"))
            texts << uso.toObject().value(QStringLiteral("identificacao")).toString();
        texts.sort();
        return texts;
    }

    TFormSubCadastroCemiterioLocalUso *usos = nullptr;
};

TEST_F(FormCadastroCemiterioLocalTest, ListsPlotsAndOpensOneWithItsUsesAndLookupNotices)
{
    search();
    TCemiterioLocalFrameAdapter *row
        = frameOf(&TCemiterioLocalFrameAdapter::LabelDescricao, QStringLiteral("A-01"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LabelCemiterioBloco->text(),
              QStringLiteral("Rua RUA DAS ACÁCIAS Bloco BLOCO A"));
    EXPECT_EQ(row->LabelDescricaoStatus->text(), QStringLiteral("OCUPADO"));
    // An OCCUPIED plot's bar takes that status's colour.
    EXPECT_EQ(row->RectangleColorStatus->fillColor(), 0xFFFF0000);
    // The row shows ROBERTO ALVES MOREIRA, the deceased of the plot's later use.
    EXPECT_EQ(row->LabelFalecido->text(), QStringLiteral("ROBERTO ALVES MOREIRA"));

    openPlot(QStringLiteral("A-01"));
    EXPECT_EQ(form->EditCemiterioBloco->text(), QStringLiteral("BLOCO A"));
    EXPECT_EQ(form->LabelCemiterioRua->text(), QStringLiteral("RUA DAS ACÁCIAS"));
    EXPECT_EQ(form->LabelCemiterioTamanhoQuantidade->text(), QStringLiteral("Capacidade. 2"));
    // The top text joins the block and the plot description with '-'.
    EXPECT_EQ(form->LabelTopText->text(), QStringLiteral("BLOCO A-A-01"));
    EXPECT_EQ(uses(),
              (QStringList { QStringLiteral("JOSÉ CARLOS DOS SANTOS|12/02/2024|12/02/2027"),
                             QStringLiteral("ROBERTO ALVES MOREIRA|02/05/2025|02/05/2028") }));

    // Clearing the block empties its street.
    form->Presenter()->FindItemControl(QStringLiteral("EditCemiterioBloco"))->Clear();
    EXPECT_EQ(form->LabelCemiterioRua->text(), QString());
}

TEST_F(FormCadastroCemiterioLocalTest, SaveSendsTheUsesAndTheRemovedStoredOne)
{
    openPlot(QStringLiteral("A-01"));
    // JOSÉ CARLOS DOS SANTOS is stored as use 8560, so removing him queues a removal.
    removeUse(QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    typeUse(QStringLiteral("u-3"), 2);
    // Added and removed before saving: sent neither as a row nor as a removal.
    typeUse(QStringLiteral("u-4"), 500);
    // Person 500's use, added just above, is removed before the save.
    removeUse(QStringLiteral("CARLOS EDUARDO LIMA"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    // Identifications are sent upper-cased ("u-3" becomes "U-3"), next to the kept stored use U-2.
    EXPECT_EQ(identificacoes(body), (QStringList { "U-2", "U-3" }));
    // Only the stored use is listed for removal. The use added and removed before saving is sent
    // in neither list.
    EXPECT_EQ(listOf(body, "removeCemiterioLocalUso"), (QJsonArray { 8560 }));
    for (const QJsonValue &uso : listOf(body, "cemiterioLocalUso"))
        if (uso.toObject().value(QStringLiteral("identificacao")) == QStringLiteral("U-3")) {
            EXPECT_EQ(uso.toObject().value(QStringLiteral("idPessoa")).toInteger(), 2);
            EXPECT_EQ(uso.toObject().value(QStringLiteral("falecido")).toString(),
                      QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        }
}

TEST_F(FormCadastroCemiterioLocalTest, UseStillOpenInItsWindowIsSavedWithThePlot)
{
    openPlot(QStringLiteral("B-07"));
    EXPECT_EQ(uses(), QStringList());
    // The use is left open in its window, without its own save.
    typeUse(QStringLiteral("g-1"), 3, false);
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(identificacoes(lastPost()), (QStringList { "G-1" }));
}

// A contract number past a 32-bit number (no contract holds one) or with a letter is no number:
// refused naming the field, never sent as 0.
TEST_F(FormCadastroCemiterioLocalTest, AContractThatIsNoNumberIsRefusedAndNothingSent)
{
    openPlot(QStringLiteral("B-07"));
    // 3000000000 is larger than 2147483647, the largest 32-bit int, and "12A" has a letter in it.
    for (const QString &contrato : { QStringLiteral("3000000000"), QStringLiteral("12A") }) {
        form->EditContrato->setText(contrato);
        save();
        EXPECT_EQ(
            dialogs.messageTexts(),
            QStringList { QStringLiteral("WARNING:O campo Contrato não possui um valor válido.") })
            << contrato.toStdString();
    }
    // Neither refused value led to a post.
    EXPECT_EQ(demo.backend().count("POST", "/cemiterio-local/complex"), 0u);

    // 2147483647 itself is accepted and sent as it is.
    form->EditContrato->setText(QStringLiteral("2147483647"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(lastPost().value(QStringLiteral("contrato")).toInteger(), 2147483647);
}

// A start or release date typed in part ("15/03/202" would be the year 202, "15/03" this year's)
// is refused naming the field, in the use and in the plot's save; the use is not kept.
TEST_F(FormCadastroCemiterioLocalTest, AUseDateTypedInPartIsRefusedAndNothingSent)
{
    openPlot(QStringLiteral("B-07"));
    for (TEdit *data : { usos->EditDataInicio, usos->EditDataLiberacao }) {
        // The refusal names the field by its item control's title.
        const QString titulo = usos->Presenter()->FindItemControl(data->objectName())->TitleControl;
        const QString recusa
            = QStringLiteral("WARNING:O campo %1 não possui um valor válido.").arg(titulo);
        // Both entries are typed as digits only, without the slashes.
        for (const QString &digitado : { QStringLiteral("1503202"), QStringLiteral("1503") }) {
            typeUse(QStringLiteral("g-1"), 3, false);
            data->setFocus();
            data->clear();
            typeText(data, digitado);
            dialogs.clearMessages();
            usos->SpeedButtonSalvar->click();
            waitIdle();
            // The use window's own save adds a CRLF to the refusal; the plot's save does not.
            EXPECT_EQ(dialogs.messageTexts(), QStringList { recusa + QStringLiteral("\r\n") })
                << digitado.toStdString();
            save();
            EXPECT_EQ(dialogs.messageTexts(), QStringList { recusa }) << digitado.toStdString();
            // Returning closes the use window without keeping the use.
            usos->SpeedButtonRetornar->click();
            waitIdle();
        }
    }
    EXPECT_EQ(uses(), QStringList());
    EXPECT_EQ(demo.backend().count("POST", "/cemiterio-local/complex"), 0u);
}

TEST_F(FormCadastroCemiterioLocalTest, PlotWithoutUsesSendsAnEmptyUseList)
{
    openPlot(QStringLiteral("B-07"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    // The use list is sent as an object even when it has no uses, and both of its lists are empty.
    ASSERT_TRUE(body.value(QStringLiteral("cemiterioLocalUso")).isObject());
    EXPECT_EQ(listOf(body, "cemiterioLocalUso"), QJsonArray());
    EXPECT_EQ(listOf(body, "removeCemiterioLocalUso"), QJsonArray());
}

TEST_F(FormCadastroCemiterioLocalTest, UseListWithoutListHelperIsAStructureError)
{
    // The uses of plot 8550 are answered with an object lacking the expected list.
    demo.backend().on("GET", "/cemiterio-local-uso/cemiterio-local/8550", FakeReply::json("{}"));
    search(QStringLiteral("A-01"));
    TCemiterioLocalFrameAdapter *row
        = frameOf(&TCemiterioLocalFrameAdapter::LabelDescricao, QStringLiteral("A-01"));
    ASSERT_NE(row, nullptr);
    row->SpeedButtonEdit->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("ERROR:Estrutura do JSON não obedece os requisitos.") });
}

TEST_F(FormCadastroCemiterioLocalTest, NewUseProposesTodayAndItsReleaseDate)
{
    openPlot(QStringLiteral("B-07"));
    usos->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(usos->EditDataInicio->text(), DateToStr(Date()));
    EXPECT_EQ(usos->EditDataLiberacao->text(), DateToStr(DataLiberacaoCemiterioLocalUso(Date())));
    typeText(usos->EditIdentificacao, QStringLiteral("identificacao-longa"));
    // The identification is upper-cased and cut to 10 characters: "identificacao-longa" becomes
    // "IDENTIFICA".
    EXPECT_EQ(usos->EditIdentificacao->text(), QStringLiteral("IDENTIFICA"));
}

TEST_F(FormCadastroCemiterioLocalTest, FiltersSendTheChosenBlockAndStatus)
{
    form->SpeedButtonFiltro->click();
    form->Presenter()
        ->FindItemFilterControl(QStringLiteral("EditFilterCemiterioBloco"))
        ->SetValueControl(QStringLiteral("8531"));
    form->Presenter()
        ->FindItemFilterControl(QStringLiteral("EditFilterListaCemiterioStatus"))
        ->SetValueControl(QStringLiteral("8502"));
    waitIdle();
    // Requests are cleared so that the list read found below is the one made by this search.
    demo.backend().clearRequests();
    search();
    const auto list = demo.backend().last("GET", "/cemiterio-local");
    ASSERT_TRUE(list);
    const QJsonObject filter
        = QJsonDocument::fromJson(QByteArray::fromStdString(list->body)).object();
    // Each filter is sent as "<id>#<shown text>".
    EXPECT_EQ(filter.value(QStringLiteral("idCemiterioBloco")).toString(),
              QStringLiteral("8531#BLOCO B"));
    EXPECT_EQ(filter.value(QStringLiteral("listaCemiterioStatus")).toString(),
              QStringLiteral("8502#LIVRE"));
}

} // namespace

namespace {

// Block "8530" given in the filter bar, "A-01" typed in the search box, the search: the block is
// the search's own filter, so the search text stays for the next page and the next search.
struct BuscaComBlocoCase
{
    const char *Name;
    bool Enter; // the block confirmed with Enter before the search text is typed
    bool ProximaPagina; // the list answers two pages and the clerk goes to the next one
};

void PrintTo(const BuscaComBlocoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class FiltroBlocoTest : public FormCadastroCemiterioLocalTest
{
protected:
    // The last list read, and what it asked for.
    std::string buscado(const char *AParam)
    {
        const auto list = demo.backend().last("GET", "/cemiterio-local");
        // Gives "(none)" when no list was read, and an empty string when the list read did not
        // have the parameter.
        return list ? list->param(AParam).value_or(std::string()) : std::string("(none)");
    }
    QString blocoBuscado()
    {
        const auto list = demo.backend().last("GET", "/cemiterio-local");
        // The block filter is read from the request body; it is empty when no list was read.
        return list ? QJsonDocument::fromJson(QByteArray::fromStdString(list->body))
                          .object()
                          .value(QStringLiteral("idCemiterioBloco"))
                          .toString()
                    : QString();
    }
    // The block given as the clerk gives it, then the search typed and run.
    void buscarNoBloco(bool AEnter)
    {
        // The main window is made active, so that the focus moves and the typing in this helper
        // behave as they do for the clerk.
        QApplication::setActiveWindow(principal.get());
        form->SpeedButtonFiltro->click();
        form->EditFilterCemiterioBloco->setFocus();
        // The block is typed by its id; once resolved, the edit shows "BLOCO A".
        typeText(form->EditFilterCemiterioBloco, QStringLiteral("8530"));
        if (AEnter) {
            pressKey(form->EditFilterCemiterioBloco, Qt::Key_Return);
            waitIdle();
        }
        form->EditPesquisar->setFocus();
        typeText(form->EditPesquisar, QStringLiteral("A-01"));
        form->SearchEditButtonPesquisar->click();
        waitIdle();
    }
};

class BuscaComBlocoTest : public FiltroBlocoTest,
                          public ::testing::WithParamInterface<BuscaComBlocoCase>
{
};

TEST_P(BuscaComBlocoTest, TheSearchTextStaysForTheNextRead)
{
    const BuscaComBlocoCase &c = GetParam();
    if (c.ProximaPagina)
        demo.backend().on("GET", "/cemiterio-local", [this](const RecordedRequest &ARequest) {
            // The demo's own reply is used as the base, or an empty 404 when it has none.
            FakeReply reply = demo.answer(ARequest).value_or(FakeReply::empty(404));
            // The list of two pages; a page read again unchanged (304) has no body.
            if (reply.status != 200)
                return reply;
            QJsonObject body
                = QJsonDocument::fromJson(QByteArray::fromStdString(reply.body)).object();
            // 150 rows over 2 pages, so that the next-page button leads to a second read.
            body.insert(QStringLiteral("total"), 150);
            body.insert(QStringLiteral("pages"), 2);
            reply.body = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
            return reply;
        });
    buscarNoBloco(c.Enter);
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(form->EditFilterCemiterioBloco->text(), QStringLiteral("BLOCO A"));
    EXPECT_EQ(form->EditPesquisar->text(), QStringLiteral("A-01"));
    EXPECT_EQ(buscado("search"), "A-01");
    EXPECT_EQ(blocoBuscado(), QStringLiteral("8530#BLOCO A"));
    ASSERT_NE(frameOf(&TCemiterioLocalFrameAdapter::LabelDescricao, QStringLiteral("A-01")),
              nullptr);

    // The second read: the next page, or the same search run again.
    if (c.ProximaPagina)
        form->SpeedButtonNext->click();
    else
        form->SearchEditButtonPesquisar->click();
    waitIdle();
    EXPECT_EQ(form->EditPesquisar->text(), QStringLiteral("A-01"));
    EXPECT_EQ(buscado("search"), "A-01");
    // The page sent shows which of the two reads was made.
    EXPECT_EQ(buscado("page"), c.ProximaPagina ? "2" : "1");
    EXPECT_EQ(blocoBuscado(), QStringLiteral("8530#BLOCO A"));
    // The stand-in's second page is empty.
    if (!c.ProximaPagina)
        EXPECT_NE(frameOf(&TCemiterioLocalFrameAdapter::LabelDescricao, QStringLiteral("A-01")),
                  nullptr);
}

// Three paths: block typed without Enter then searched again, typed without Enter then next page,
// and confirmed with Enter then searched again.
INSTANTIATE_TEST_SUITE_P(
    Caminhos,
    BuscaComBlocoTest,
    ::testing::Values(BuscaComBlocoCase { "TypedWithoutEnterThenSearchedAgain", false, false },
                      BuscaComBlocoCase { "TypedWithoutEnterThenNextPage", false, true },
                      BuscaComBlocoCase { "ConfirmedWithEnterThenSearchedAgain", true, false }),
    [](const auto &info) { return std::string(info.param.Name); });

// A filter the clerk changes after the search is a new filter: the rows and the search text go,
// and the next search goes without either (the block cleared, or another typed and left).
TEST_F(FiltroBlocoTest, AFilterTheClerkChangesStillEmptiesTheSearch)
{
    buscarNoBloco(false);
    ASSERT_EQ(form->EditPesquisar->text(), QStringLiteral("A-01"));
    // Clearing the block empties the search text and the rows at once.
    form->EditFilterCemiterioBloco->clear();
    EXPECT_EQ(form->EditPesquisar->text(), QString());
    EXPECT_TRUE(frames().isEmpty());
    form->SearchEditButtonPesquisar->click();
    waitIdle();
    // The next search sends neither the old text nor a block.
    EXPECT_EQ(buscado("search"), "");
    EXPECT_EQ(blocoBuscado(), QString());

    typeText(form->EditPesquisar, QStringLiteral("B-07"));
    form->EditFilterCemiterioBloco->setFocus();
    typeText(form->EditFilterCemiterioBloco, QStringLiteral("8531"));
    form->EditPesquisar->setFocus();
    // A block typed after the search text, with focus then moved away, also empties the search
    // text.
    EXPECT_EQ(form->EditPesquisar->text(), QString());
}

} // namespace
