/*
 * Tests the lookup flow that a TItemControl starts for its edit, against a fake back end. A small
 * entity, DTO, service, presenter and lookup class are declared and registered under
 * "TPesquisaItemTeste", and the fixture points the control at that name. Each test routes replies
 * with backend.on, types into the edit and clicks search. It then flushes deferred deletes or
 * waits, and checks the requests sent, the control's Id, text and caption, the dialogs shown, and
 * how often the support layout was shown. A typed id is read directly at "/pesquisa/<id>". Other
 * text opens, or silently completes, a paged list search.
 */
#include "App.Lib.Pesquisa.h"

#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Presenter.Cadastro.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "HeldListRead.h"
#include "HeldUntilLooked.h"
#include "ShellWindows.h"
#include "WaitFor.h"
#include "WidgetInput.h"

#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

// A small lookup of the tests' own entity, served at "/item-pesquisa".

class TItemPesquisaEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TItemPesquisaEntity)
    QString Descricao;
};
// Describes Descricao to Boost.Describe with TBaseEntity as its base, so reflection-driven code
// sees the base members plus this one.
BOOST_DESCRIBE_STRUCT(TItemPesquisaEntity, (TBaseEntity), (Descricao))
ZUNTA_DEFINE_CLASS(TItemPesquisaEntity)

class TItemPesquisaDto final : public TBaseDto
{
    ZUNTA_CLASS(TItemPesquisaDto)
    QString Descricao;
};
// The detail replies' "descricao" ends up in Descricao, as the edit texts checked by the tests
// show.
BOOST_DESCRIBE_STRUCT(TItemPesquisaDto, (TBaseDto), (Descricao))
ZUNTA_DEFINE_CLASS(TItemPesquisaDto)

class TItemPesquisaService final : public TBaseService
{
public:
    TItemPesquisaService()
        : TBaseService(QStringLiteral("TItemPesquisaService"))
    { }
};

class TItemPesquisaPresenter final : public TBaseCadastroPresenter
{
public:
    TItemPesquisaPresenter()
        : TBaseCadastroPresenter(QStringLiteral("TItemPesquisaPresenter"))
    { }

    // Runs the base step first and then the variant typed on TItemPesquisaDto, in that order.
    void findByFilterToDataSet() override
    {
        TBasePresenter::findByFilterToDataSet();
        TBasePresenter::findByFilterToDataSet<TItemPesquisaDto>();
    }

protected:
    // The base fields come first; DESCRICAO is added after them as a 100-wide string, and
    // fillFrameItem reads it back by that exact name.
    void CreateFieldsDataSet() override
    {
        TBaseCadastroPresenter::CreateFieldsDataSet();
        DataSetInfo().AddField(QStringLiteral("DESCRICAO"), TFieldType::String, 100);
    }
    std::unique_ptr<TBaseEntity> CreateEntity() override
    {
        return std::make_unique<TItemPesquisaEntity>();
    }
    std::unique_ptr<TBaseService> CreateService() override
    {
        return std::make_unique<TItemPesquisaService>();
    }
};

class TPesquisaItemTeste final : public TPesquisa
{
public:
    TPesquisaItemTeste()
        : TPesquisa(QStringLiteral("TPesquisaItemTeste"))
    { }

protected:
    // The presenter must be set before ValueFixFilter is copied into it, since Presenter() is read
    // right after SetPresenter.
    void instancePresenter() override
    {
        SetPresenter(TBasePresenter::Create<TItemPesquisaPresenter>());
        Presenter()->ValueFixFilter = FValueFixFilter;
    }
    // A null DTO, or one with Id 0, leaves the description and object untouched, so an unknown id
    // sets nothing here.
    void findObjectDto() override
    {
        auto dto
            = Presenter()->Service()->findPesquisaById<TItemPesquisaDto>(FIdFind, FValueFixFilter);
        if (dto && dto->Id != 0) {
            SetValueDescricao(dto->Descricao);
            SetObjectDto(std::move(dto));
        }
    }
    // Each list row becomes a frame parented to the form's scroll box. Frame is a reference to a
    // pointer, so the base call receives the new row.
    void fillFrameItem(TMemTable &DataSet, TFrameBaseAdapter *&Frame) override
    {
        auto *row = new TFrameBaseAdapterPesquisa(FormPesquisa()->VertScrollBoxDados);
        row->LabelDescricao->setText(DataSet.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
        Frame = row;
        TPesquisa::fillFrameItem(DataSet, Frame);
    }
};
// The fixture selects this lookup by the same string through SetClassPesquisa.
ZUNTA_REGISTER_PESQUISA(TPesquisaItemTeste)

namespace {

// The paged list is read at this path, and single records at listPath + "/pesquisa/<id>".
const std::string listPath = "/item-pesquisa";

// A page of the list: rows id 1.. of the given total, "limit" a page.
FakeReply pageOf(int total, const RecordedRequest &request)
{
    // A missing page defaults to 1 and a missing limit to 100.
    const int page = std::stoi(request.param("page").value_or("1"));
    const int limit = std::stoi(request.param("limit").value_or("100"));
    QJsonArray rows;
    // Example: total 250, limit 100, page 3 gives ids 201 to 250, which is the 50 rows the paging
    // test expects.
    for (int id = (page - 1) * limit + 1; id <= std::min(total, page * limit); ++id)
        rows.append(
            QJsonObject { { "id", id }, { "descricao", QStringLiteral("ITEM %1").arg(id) } });
    // Rounds up: (250 + 99) / 100 = 3 pages, while a total of 0 gives 0 pages and no rows.
    const int pages = (total + limit - 1) / limit;
    const QJsonObject reply { { "total", total }, { "pages", pages }, { "listHelper", rows } };
    return FakeReply::json(QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString());
}

// Counts the showings of a widget.
class ShowCounter final : public QObject
{
public:
    int Shown = 0;

protected:
    // Returning false lets the Show event reach the widget unchanged; only the count is kept.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++Shown;
        return false;
    }
};

class PesquisaTest : public ShellWindowsTest
{
protected:
    void SetUp() override
    {
        principal();
        // Host, caption and edit live inside LayoutPrincipal, which the tests expect to be
        // disabled while the lookup window is up.
        host = new TLayout(principal().LayoutPrincipal, QStringLiteral("LayoutHost"));
        caption = new TLabel(host, QStringLiteral("LabelPessoa"));
        caption->setText(QStringLiteral("Pessoa"));
        edit = new TEdit(host, QStringLiteral("EditPessoa"));
        // The caption becomes this title plus " - ID: <id>" once a record is chosen, for example
        // "Pessoa - ID: 15".
        item.TitleControl = QStringLiteral("Pessoa");
        item.SetControl(edit);
        item.CaptionControl = caption;
        item.SetClassPesquisa(QStringLiteral("TPesquisaItemTeste"));
        // Only epSearch events are recorded, so found lists the ids handed to the control by a
        // completed choice.
        item.ProcPesquisa = [this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            if (AEvent == TTypeEventProc::epSearch)
                found << ARecord->Id;
        };
        // LayoutApoio hosts the lookup window, so Shown == 0 means the window was never shown.
        principal().LayoutApoio->installEventFilter(&apoioShown);
    }
    // The lookup releases itself once the event loop gets to it.
    static bool lookupEnded()
    {
        // The lookup is deleted through the event loop, so deferred deletes are flushed before
        // OpenedPesquisa is tested for null.
        FlushDeletes();
        return TApplicationZunta::GetInstance().OpenedPesquisa.isNull();
    }

    void search(const QString &text)
    {
        edit->setText(text);
        item.ClickSearch();
    }
    TFormBasePesquisa *window() const
    {
        // Returns null when no lookup is open.
        TPesquisa *pesquisa = TApplicationZunta::GetInstance().OpenedPesquisa.data();
        return pesquisa ? pesquisa->FormPesquisa() : nullptr;
    }
    // The JSON is built by string concatenation, so descricao must not contain quotes or
    // backslashes.
    void routeRecord(int id, const char *descricao)
    {
        backend.on("GET",
                   listPath + "/pesquisa/" + std::to_string(id),
                   FakeReply::json("{\"id\":" + std::to_string(id) + ",\"descricao\":\"" + descricao
                                   + "\"}"));
    }

    TLayout *host = nullptr;
    TLabel *caption = nullptr;
    TEdit *edit = nullptr;
    TItemControl item;
    // Ids collected by ProcPesquisa, in the order they were chosen.
    QList<std::int64_t> found;
    ShowCounter apoioShown;
};

// A number typed into the edit is read as an id, with no list request and no window.
TEST_F(PesquisaTest, NumberTypedFindsTheRecordDirectlyWithoutWindow)
{
    routeRecord(15, "ANA SILVA");
    search(QStringLiteral("15"));
    FlushDeletes();

    EXPECT_EQ(backend.count("GET", listPath + "/pesquisa/15"), 1u);
    EXPECT_EQ(backend.count("GET", listPath), 0u);
    EXPECT_EQ(item.Id, 15);
    EXPECT_EQ(edit->text(), QStringLiteral("ANA SILVA"));
    EXPECT_EQ(caption->text(), QStringLiteral("Pessoa - ID: 15"));
    // The caption is widened to its text's advance in its own font plus 10 pixels.
    EXPECT_EQ(caption->width(),
              QFontMetrics(caption->font()).horizontalAdvance(caption->text()) + 10);
    EXPECT_EQ(found, QList<std::int64_t> { 15 });
    EXPECT_EQ(apoioShown.Shown, 0);
    EXPECT_TRUE(TApplicationZunta::GetInstance().OpenedPesquisa.isNull());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// With CodigoPersonalizado set, typed digits are sent as list search text, while a value set
// through SetValueControl is still read as an id.
TEST_F(PesquisaTest, CodigoPersonalizadoSearchesTheNumberUnlessTheValueIsSetInCode)
{
    backend.on("GET", listPath, [](const RecordedRequest &request) { return pageOf(3, request); });
    item.CodigoPersonalizado = true;
    search(QStringLiteral("15"));
    // waitFor polls until the window has been shown once.
    ASSERT_TRUE(waitFor([this] { return apoioShown.Shown > 0; }));
    EXPECT_EQ(backend.last("GET", listPath)->param("search"), "15");
    EXPECT_EQ(backend.count("GET", listPath + "/pesquisa/15"), 0u);
    window()->SpeedButtonClose->click();
    FlushDeletes();

    // A value set in code is an id, found directly.
    routeRecord(7, "BETO");
    item.SetValueControl(QStringLiteral("7"));
    FlushDeletes();
    EXPECT_EQ(item.Id, 7);
    EXPECT_EQ(edit->text(), QStringLiteral("BETO"));
    EXPECT_TRUE(item.CodigoPersonalizado);
    // Shown staying at 1 means the value set in code opened no second window.
    EXPECT_EQ(apoioShown.Shown, 1);
}

// No reply is routed for id 99; the read still happens once, and a single not-found warning is
// expected.
TEST_F(PesquisaTest, UnknownIdWarnsOnceAndLeavesTheControlEmpty)
{
    search(QStringLiteral("99"));
    FlushDeletes();
    // Gives queued events a turn so that a deferred warning would reach dialogs before the checks.
    QCoreApplication::processEvents();

    EXPECT_EQ(backend.count("GET", listPath + "/pesquisa/99"), 1u);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
    EXPECT_EQ(item.Id, 0);
    EXPECT_TRUE(found.isEmpty());
}

// An id typed whose read is still out when the clerk empties the edit: the back end's answer that
// there is no such record is for a choice left behind, and nothing is told.
TEST_F(PesquisaTest, NotFoundForAChoiceTheClerkLeftIsNotTold)
{
    // While the 404 for id 99 is held back, the callback empties the control; Seen() is expected
    // to report that the callback ran and returned true.
    const HeldUntilLooked lenta(
        backend, "GET", listPath + "/pesquisa/99", FakeReply::empty(404), [this] {
            item.Clear();
            return true;
        });
    search(QStringLiteral("99"));
    FlushDeletes();
    QCoreApplication::processEvents();

    EXPECT_EQ(lenta.Seen(), std::optional<bool>(true)) << "the clerk did not move on meanwhile";
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(item.Id, 0);
    EXPECT_TRUE(found.isEmpty());
}

// The window the clerk acts in, whose step waits under its busy sign while the lookup reads.
class TJanelaPesquisaTeste final : public TFormBase
{
public:
    explicit TJanelaPesquisaTeste(QWidget *AParent = nullptr)
        : TFormBase(QStringLiteral("TJanelaPesquisaTeste"), AParent)
    { }
    bool IgnorePermission() override { return true; }
};

// The window closed while an id typed in it is read, and the back end then answering it has no
// such record: the read ends the closed window's step, and nothing is told over it.
TEST_F(PesquisaTest, NotFoundForAWindowClosedWhileItReadIsNotTold)
{
    // A QPointer is used, so janela reads as null if the window is deleted during the test.
    const QPointer<TFormBase> janela = TFormBase::Create<TJanelaPesquisaTeste>();
    const HeldUntilLooked lenta(
        backend,
        "GET",
        listPath + "/pesquisa/99",
        FakeReply::json(R"({"message":"WARNING:Informações não localizadas."})", 404),
        [&janela] {
            // Closes the window while its id read is still held back.
            janela->ExecuteProcCloseForm();
            return true;
        });
    bool stopped = false;
    try {
        // The busy sign only lives inside the try, and the search is expected to throw
        // TStepOfClosedWindow out through it.
        const TFormBase::TBusySign sign(*janela);
        search(QStringLiteral("99"));
    } catch (const TStepOfClosedWindow &) {
        stopped = true;
    }
    FlushDeletes();

    EXPECT_EQ(lenta.Seen(), std::optional<bool>(true)) << "the window was not closed meanwhile";
    EXPECT_TRUE(stopped) << "the closed window's step went on";
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(item.Id, 0);
    EXPECT_TRUE(found.isEmpty());
    EXPECT_TRUE(lookupEnded());
    // If the window was already deleted, the QPointer yields null and the delete does nothing.
    delete janela.data();
}

struct TextCase
{
    const char *name;
    const char *text;
};
// gtest uses this to print a case by its short name instead of its bytes.
void PrintTo(const TextCase &row, std::ostream *os)
{
    *os << row.name;
}

class PesquisaTextTest : public PesquisaTest, public ::testing::WithParamInterface<TextCase>
{
};

// Each text below, "0" and eleven digits included, opens the window with its list already searched
// instead of being read as an id.
TEST_P(PesquisaTextTest, OpensTheWindowAlreadySearched)
{
    backend.on("GET", listPath, [](const RecordedRequest &request) { return pageOf(3, request); });
    const QString text = QString::fromUtf8(GetParam().text);
    search(text);

    ASSERT_TRUE(waitFor([this] { return apoioShown.Shown > 0; }));
    TFormBasePesquisa *form = window();
    ASSERT_NE(form, nullptr);
    const auto request = backend.last("GET", listPath);
    ASSERT_TRUE(request.has_value());
    // The text is sent upper-cased, for example "abc" becomes "ABC".
    EXPECT_EQ(QString::fromStdString(request->param("search").value_or("")), text.toUpper());
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
    // Apart from "/auth" posts, the list read is the only request sent.
    EXPECT_EQ(backend.requests().size() - backend.count("POST", "/auth"), 1u);
    EXPECT_EQ(form->VertScrollBoxDados->controls().size(), 3);
    EXPECT_EQ(form->RectanglePrincipal->parentWidget(), principal().LayoutApoio);
    EXPECT_FALSE(principal().LayoutPrincipal->isEnabled());
    // One page: no paging part, a footer of one line.
    EXPECT_FALSE(form->LayoutControl->isVisibleTo(form->RectangleFooter));
    EXPECT_EQ(form->RectangleFooter->height(), 30);

    form->SpeedButtonClose->click();
    FlushDeletes();
    EXPECT_TRUE(TApplicationZunta::GetInstance().OpenedPesquisa.isNull());
    EXPECT_FALSE(principal().LayoutApoio->isVisible());
    EXPECT_TRUE(principal().LayoutPrincipal->isEnabled());
    EXPECT_EQ(item.Id, 0);
    // Closing without a choice keeps the typed text and leaves Id at 0.
    EXPECT_EQ(edit->text(), text);
}

const TextCase textCases[] = {
    { "Zero", "0" },
    { "Letters", "abc" },
    { "ElevenDigits", "12345678901" },
};
// Each instance is named after its case, for example
// Texts/PesquisaTextTest.OpensTheWindowAlreadySearched/Zero.
INSTANTIATE_TEST_SUITE_P(Texts,
                         PesquisaTextTest,
                         ::testing::ValuesIn(textCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PesquisaTest, SingleMatchIsChosenWithoutShowingTheWindow)
{
    backend.on(
        "GET",
        listPath,
        FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":7,"descricao":"ANA"}]})"));
    // Choosing the single row reads its record by id, so that read is routed as well.
    routeRecord(7, "ANA");
    // The choice comes after the list has completed: the window's controls are restored.
    bool restoredAtChoice = false;
    // Replaces the fixture's handler so it also records, at the moment of choice, whether the
    // window's controls are enabled and its footer visible again.
    item.ProcPesquisa = [this, &restoredAtChoice](TBaseDto *ARecord, TTypeEventProc AEvent) {
        if (AEvent != TTypeEventProc::epSearch)
            return;
        found << ARecord->Id;
        TFormBasePesquisa *form = window();
        restoredAtChoice = form && form->SpeedButtonClose->isEnabled()
            && form->LayoutControlsForm->isEnabled()
            && form->RectangleFooter->isVisibleTo(form->LayoutControlsForm);
    };
    search(QStringLiteral("ana"));

    ASSERT_TRUE(waitFor([this] { return item.Id == 7; }));
    FlushDeletes();
    EXPECT_EQ(found, QList<std::int64_t> { 7 });
    EXPECT_TRUE(restoredAtChoice);
    EXPECT_EQ(edit->text(), QStringLiteral("ANA"));
    EXPECT_EQ(caption->text(), QStringLiteral("Pessoa - ID: 7"));
    // The single match is taken with the window never shown.
    EXPECT_EQ(apoioShown.Shown, 0);
    EXPECT_TRUE(TApplicationZunta::GetInstance().OpenedPesquisa.isNull());
    EXPECT_TRUE(principal().LayoutPrincipal->isEnabled());
}

TEST_F(PesquisaTest, NoMatchWarnsAndEndsTheLookupUnseen)
{
    // A total of 0 yields 0 pages and an empty listHelper.
    backend.on("GET", listPath, [](const RecordedRequest &request) { return pageOf(0, request); });
    search(QStringLiteral("zeca"));

    // The lookup may end before the warning, which comes from the list's failure step, is shown.
    ASSERT_TRUE(waitFor([this] { return lookupEnded() && !dialogs.messageTexts().isEmpty(); }));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
    EXPECT_EQ(apoioShown.Shown, 0);
    EXPECT_EQ(item.Id, 0);
    // The typed text stays in the edit after the not-found warning.
    EXPECT_EQ(edit->text(), QStringLiteral("zeca"));
}

// An empty edit opens the window with no list request; typing in the window's search box is
// upper-cased, and Return starts a paged search.
TEST_F(PesquisaTest, EmptyEditShowsTheWindowAndTypedLettersPageInUpperCase)
{
    backend.on(
        "GET", listPath, [](const RecordedRequest &request) { return pageOf(250, request); });
    search(QString());

    TFormBasePesquisa *form = window();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(apoioShown.Shown, 1);
    EXPECT_EQ(backend.count("GET", listPath), 0u);
    EXPECT_TRUE(form->VertScrollBoxDados->controls().isEmpty());
    EXPECT_FALSE(form->LayoutControl->isVisibleTo(form->RectangleFooter));
    EXPECT_EQ(form->RectangleFooter->height(), 30);

    typeText(form->EditPesquisar, QStringLiteral("ana"));
    EXPECT_EQ(form->EditPesquisar->text(), QStringLiteral("ANA"));
    pressKey(form->EditPesquisar, Qt::Key_Return);
    // 250 rows at 100 per page show as page 0001 of 0003.
    ASSERT_TRUE(waitFor([form] { return form->LabelPaginacao->text() == "0001/0003"; }));
    ASSERT_TRUE(waitFor([form] { return form->LayoutControlsForm->isEnabled(); }));
    EXPECT_EQ(backend.last("GET", listPath)->param("search"), "ANA");
    EXPECT_EQ(form->LabelRegistrosListados->text(), QStringLiteral("0000000100"));
    EXPECT_TRUE(form->LayoutControl->isVisibleTo(form->RectangleFooter));
    // With more than one page, the paging controls appear and the footer grows to 60 pixels.
    EXPECT_EQ(form->RectangleFooter->height(), 60);
    EXPECT_FALSE(form->SpeedButtonFirst->isEnabled());
    EXPECT_FALSE(form->SpeedButtonPrior->isEnabled());
    EXPECT_TRUE(form->SpeedButtonNext->isEnabled());
    EXPECT_TRUE(form->SpeedButtonLast->isEnabled());

    form->SpeedButtonLast->click();
    ASSERT_TRUE(waitFor([form] { return form->LabelPaginacao->text() == "0003/0003"; }));
    ASSERT_TRUE(waitFor([form] { return form->LayoutControlsForm->isEnabled(); }));
    // The last page is page 3, holding 50 rows (201 to 250).
    EXPECT_EQ(backend.last("GET", listPath)->param("page"), "3");
    EXPECT_EQ(form->LabelRegistrosListados->text(), QStringLiteral("0000000050"));
    EXPECT_EQ(form->VertScrollBoxDados->controls().size(), 50);
    EXPECT_FALSE(form->SpeedButtonNext->isEnabled());
    EXPECT_FALSE(form->SpeedButtonLast->isEnabled());

    // A letter more empties the list and its counts until the next search.
    typeText(form->EditPesquisar, QStringLiteral("x"));
    EXPECT_TRUE(form->VertScrollBoxDados->controls().isEmpty());
    EXPECT_EQ(form->LabelRegistrosListados->text(), QStringLiteral("0000000000"));
    EXPECT_FALSE(form->LayoutControl->isVisibleTo(form->RectangleFooter));
    EXPECT_EQ(form->RectangleFooter->height(), 30);

    // Picking a row hands its record to the control and ends the lookup.
    routeRecord(1, "ITEM 1");
    pressKey(form->EditPesquisar, Qt::Key_Return);
    ASSERT_TRUE(waitFor([form] {
        return form->LayoutControlsForm->isEnabled()
            && !form->VertScrollBoxDados->controls().isEmpty();
    }));
    auto *row
        = qobject_cast<TFrameBaseAdapterPesquisa *>(form->VertScrollBoxDados->controls().first());
    ASSERT_NE(row, nullptr);
    row->SpeedButtonSelect->click();
    FlushDeletes();
    EXPECT_EQ(item.Id, 1);
    EXPECT_EQ(caption->text(), QStringLiteral("Pessoa - ID: 1"));
    EXPECT_TRUE(TApplicationZunta::GetInstance().OpenedPesquisa.isNull());
    EXPECT_FALSE(principal().LayoutApoio->isVisible());
}

// The window searches again, with another text, while its search is on its worker and has not
// yet read what it asks (the clerk's own keys wait for the list; a step of the window does not):
// each read asks its own text, and the rows shown are the later search's.
TEST_F(PesquisaTest, EachSearchOfTheWindowAsksItsOwnText)
{
    // The reply echoes each request's search text into descricao, so the rows show which search
    // produced them.
    backend.on("GET", listPath, [](const RecordedRequest &request) {
        const QString texto = QString::fromStdString(request.param("search").value_or(""));
        QJsonArray rows;
        for (int id = 1; id <= 2; ++id)
            rows.append(
                QJsonObject { { "id", id }, { "descricao", texto + u' ' + QString::number(id) } });
        const QJsonObject reply { { "total", 2 }, { "pages", 1 }, { "listHelper", rows } };
        return FakeReply::json(QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString());
    });
    search(QString());
    TFormBasePesquisa *form = window();
    ASSERT_NE(form, nullptr);
    {
        // Holds the list read of presenters that match the predicate, here only
        // TItemPesquisaPresenter, until release().
        HeldListRead held([](const TBasePresenter &APresenter) {
            return dynamic_cast<const TItemPesquisaPresenter *>(&APresenter) != nullptr;
        });
        typeText(form->EditPesquisar, QStringLiteral("ana"));
        pressKey(form->EditPesquisar, Qt::Key_Return);
        ASSERT_TRUE(waitFor([&held] { return held.Reached(); }));
        // The second search calls the button handler directly instead of using keys, so it starts
        // while the first read is still held.
        form->EditPesquisar->setText(QStringLiteral("BIA"));
        form->SearchEditButtonPesquisarClick(nullptr);
        held.release();
        ASSERT_TRUE(waitFor([this, form] {
            return backend.count("GET", listPath) == 2 && form->LayoutControlsForm->isEnabled();
        }));
        // Lets remaining queued work finish before the rows are inspected.
        waitIdle();
    }
    QStringList pedidos;
    for (const RecordedRequest &request : backend.requests("GET", listPath))
        pedidos << QString::fromStdString(request.param("search").value_or(""));
    // Each read carries its own text, in the order the searches were started.
    EXPECT_EQ(pedidos, (QStringList { "ANA", "BIA" }));
    QStringList linhas;
    for (QWidget *control : form->VertScrollBoxDados->controls())
        if (auto *row = qobject_cast<TFrameBaseAdapterPesquisa *>(control))
            linhas << row->LabelDescricao->text();
    // Only the later search's rows remain in the list.
    EXPECT_EQ(linhas, (QStringList { "BIA 1", "BIA 2" }));
}

} // namespace

namespace {

// A record looked up directly (no read sent ahead) whose read the back end refuses: the refusal is
// told as it is, never as a record that does not exist, and the text stays for another try.
struct FalhaCase
{
    const char *name;
    int status;
};
void PrintTo(const FalhaCase &row, std::ostream *os)
{
    *os << row.name;
}

class PesquisaFalhaTest : public PesquisaTest, public ::testing::WithParamInterface<FalhaCase>
{
};

// Both 500 and 403 replies show the server's own message, not the not-found warning, and no record
// is chosen.
TEST_P(PesquisaFalhaTest, AnErrorReplyIsToldAsItselfNotAsNotFound)
{
    backend.on("GET",
               listPath + "/pesquisa/7",
               FakeReply::json(R"({"message":"ERROR:Falha ao consultar o cadastro."})",
                               GetParam().status));
    search(QStringLiteral("7"));
    FlushDeletes();
    QCoreApplication::processEvents();

    EXPECT_EQ(backend.count("GET", listPath + "/pesquisa/7"), 1u);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("ERROR:Falha ao consultar o cadastro.") });
    EXPECT_EQ(item.Id, 0);
    EXPECT_TRUE(found.isEmpty());
}

const FalhaCase falhaCases[] = {
    { "ServerError", 500 },
    { "Forbidden", 403 },
};
// Each instance is named after its case, ServerError or Forbidden.
INSTANTIATE_TEST_SUITE_P(Falhas,
                         PesquisaFalhaTest,
                         ::testing::ValuesIn(falhaCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Filling a form looks up its lookups in one batch: a refusal is told once in a batch, and again
// in the next one (a second form filled, the same server still failing).
TEST_F(PesquisaTest, AFailureIsToldOnceABatchAndAgainInTheNext)
{
    backend.on("GET",
               listPath + "/pesquisa/7",
               FakeReply::json(R"({"message":"ERROR:Falha ao consultar o cadastro."})", 500));
    const QString falha = QStringLiteral("ERROR:Falha ao consultar o cadastro.");
    {
        // Failures are counted per TPesquisaBatch scope: two failing searches in this batch show
        // the message once.
        const TPesquisaBatch batch;
        search(QStringLiteral("7"));
        FlushDeletes();
        search(QStringLiteral("7"));
        FlushDeletes();
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList { falha });
    {
        const TPesquisaBatch batch;
        search(QStringLiteral("7"));
        FlushDeletes();
    }
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { falha, falha }));
    // Each search still sends its read; only the repeated message within a batch is held back.
    EXPECT_EQ(backend.count("GET", listPath + "/pesquisa/7"), 3u);
}

} // namespace
