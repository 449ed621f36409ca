/*
 * Checks child registration windows nested two levels deep under a main window that saves
 * everything as one aggregate. The levels are the holder TFormPaiSubTeste, its dependants
 * TFormFilhoSubTeste and their services TFormNetoSubTeste. Child rows live only in each child's
 * in-memory table until the holder is saved. The holder's presenter then walks the dependants'
 * whole table into a TPaiSubTesteComplexPost and posts it with the dependant ids recorded as
 * removed. The services table holds the services of every dependant but is filtered to the open
 * one, so helpers count rows with the filter lifted. Tests open holder 5 from canned replies, act
 * through buttons and scripted dialogs, and check posted bodies, messages, tabs and read-only
 * state.
 */
#include "App.Base.Form.SubCadastro.h"

#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Presenter.Cadastro.h"
#include "App.Base.Presenter.SubCadastro.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.List.FillDados.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.TableWalk.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Common.Lib.Utils.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "ChildListTestPresenter.h"
#include "ShellWindows.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// A funeral plan's holder (the record), its dependants (the child rows) and, per dependant, its
// services (the grandchild rows): the smallest aggregate with two levels of children.
class TPaiSubTesteEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TPaiSubTesteEntity)
    QString Nome;
};
// Boost.Describe publishes Nome, with TBaseEntity as base, for reflection; the posted holder body
// carries it as "nome".
BOOST_DESCRIBE_STRUCT(TPaiSubTesteEntity, (TBaseEntity), (Nome))
ZUNTA_DEFINE_CLASS(TPaiSubTesteEntity)

class TFilhoSubTesteEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TFilhoSubTesteEntity)
    QString Nome;
};
BOOST_DESCRIBE_STRUCT(TFilhoSubTesteEntity, (TBaseEntity), (Nome))
ZUNTA_DEFINE_CLASS(TFilhoSubTesteEntity)

class TFilhoSubTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TFilhoSubTesteDto)
    QString Nome;
};
BOOST_DESCRIBE_STRUCT(TFilhoSubTesteDto, (TBaseDto), (Nome))
ZUNTA_DEFINE_CLASS(TFilhoSubTesteDto)

class TNetoSubTesteEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TNetoSubTesteEntity)
    std::int64_t IdFilhoSubTeste = 0;
    QString Descricao;
};
BOOST_DESCRIBE_STRUCT(TNetoSubTesteEntity, (TBaseEntity), (IdFilhoSubTeste, Descricao))
ZUNTA_DEFINE_CLASS(TNetoSubTesteEntity)

class TNetoSubTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TNetoSubTesteDto)
    std::int64_t IdFilhoSubTeste = 0;
    QString Descricao;
};
BOOST_DESCRIBE_STRUCT(TNetoSubTesteDto, (TBaseDto), (IdFilhoSubTeste, Descricao))
ZUNTA_DEFINE_CLASS(TNetoSubTesteDto)

// The aggregate body: the holder's fields, the dependants and the ids of removed dependants.
class TPaiSubTesteComplexPost final : public TBaseEntity
{
    ZUNTA_CLASS(TPaiSubTesteComplexPost)
    QString Nome;
    // Both lists are allocated up front, so PostComplexService can push into them directly. The
    // posted body carries each list as an object whose "listHelper" array holds the items.
    std::unique_ptr<TObjectList<TFilhoSubTesteEntity>> ListFilhoSubTeste
        = std::make_unique<TObjectList<TFilhoSubTesteEntity>>();
    std::unique_ptr<TListInt64> ListRemoveFilhoSubTeste = std::make_unique<TListInt64>();
};
BOOST_DESCRIBE_STRUCT(TPaiSubTesteComplexPost,
                      (TBaseEntity),
                      (Nome, ListFilhoSubTeste, ListRemoveFilhoSubTeste))
ZUNTA_DEFINE_CLASS(TPaiSubTesteComplexPost)

namespace {

constexpr int kSubCadastroYes = 6;
constexpr int kSubCadastroNo = 7;
// The exact texts the scripted dialogs record: the save question, the permission warning and the
// success message, the last with no separator after its kind.
const QString kSubCadastroQuestionSave
    = QStringLiteral("QUESTION:Você não salvou o cadastro. Confirma salvar?");
const QString kSubCadastroPermissionWarning
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");
const QString kSubCadastroSuccess = QStringLiteral("SUCCESSOperação realizada com sucesso.");

using TFilhoSubTestePresenter = TChildListTestPresenter<TFilhoSubTesteEntity, TFilhoSubTesteDto>;
using TNetoSubTestePresenter = TChildListTestPresenter<TNetoSubTesteEntity, TNetoSubTesteDto>;

// The holder's presenter: owns the dependants' remove list and posts the aggregate built from
// the dependants' table, as the aggregate presenters of the business units do.
class TPaiSubTestePresenter final : public TBaseCadastroPresenter
{
public:
    TPaiSubTestePresenter()
        : TBaseCadastroPresenter(QStringLiteral("TPaiSubTestePresenter"))
    { }

    // Ids of dependants removed before the holder is saved, kept as strings. The child presenter
    // receives this list's address in SetInfoPresenter and fills it. It is emptied by afterClear
    // and turned into int64 values when posting.
    QStringList ListRemoveFilhoSubTeste;
    // Not owned: the dependants window's table, set in SetInfoPresenter. PostComplexService
    // dereferences it without a check, so it must be set before any save.
    TMemTable *DataSetFilho = nullptr;

protected:
    void CreateFieldsDataSet() override
    {
        TBaseCadastroPresenter::CreateFieldsDataSet();
        // Base fields plus NOME, a string of size 100, which holds the holder's name on the form.
        DataSetInfo().AddField(QStringLiteral("NOME"), TFieldType::String, 100);
    }
    std::unique_ptr<TBaseEntity> CreateEntity() override
    {
        return std::make_unique<TPaiSubTesteEntity>();
    }
    std::unique_ptr<TBaseService> CreateService() override
    {
        return std::make_unique<TChildListTestService>(QStringLiteral("TPaiSubTesteService"));
    }
    std::unique_ptr<TSerializeObject> getById(std::int64_t AId) override
    {
        return Service()->findById<TPaiSubTesteEntity>(AId);
    }
    // Copies the holder's fields, then every dependant row. The filter is lifted so rows hidden
    // from the list are sent too, and it is put back afterwards. The loop reads only an active
    // table. For example, after removing 58 and renaming 57, the body holds one dependant (57) and
    // remove list [58].
    std::unique_ptr<TSerializeObject> PostComplexService() override
    {
        TPaiSubTesteComplexPost body;
        TUtils::CopyInfoObject(Entity(), &body);
        TMemTable &rows = *DataSetFilho;
        const bool filtered = rows.Filtered();
        rows.SetFiltered(false);
        for (rows.First(); rows.Active() && !rows.Eof(); rows.Next()) {
            auto row = std::make_unique<TFilhoSubTesteEntity>();
            TUtils::fillDataSetToObject(rows, *row);
            body.ListFilhoSubTeste->push_back(std::move(row));
        }
        rows.SetFiltered(filtered);
        for (const QString &id : ListRemoveFilhoSubTeste)
            body.ListRemoveFilhoSubTeste->push_back(TUtils::StrEmptyToInt64(id));
        return Service()->postComplex(body);
    }
    // A cleared holder forgets the removals of the previous record.
    void afterClear() override { ListRemoveFilhoSubTeste.clear(); }
};

// Row frames of the test windows.
void newRow(TFormBaseMetodoCadastro &AForm, TFrameBaseAdapter *&AFrame)
{
    // Shared by the three windows: each row frame is parented to the window's VertScrollBoxDados,
    // where rows() looks for it.
    AFrame = new TFrameBaseAdapterCadastro(AForm.VertScrollBoxDados);
}

// A dependant's services: the grandchild window.
class TFormNetoSubTeste final : public TFormBaseSubCadastro
{
public:
    explicit TFormNetoSubTeste(QWidget *AParent = nullptr)
        : TFormBaseSubCadastro(QStringLiteral("TFormNetoSubTeste"), AParent)
    {
        setWindowTitle(QStringLiteral("Serviços"));
        EditDescricao
            = new TEdit(VertScrollBoxControls->content(), QStringLiteral("EditDescricao"));
    }

    TEdit *EditDescricao;

protected:
    void SetInfoPresenter() override
    {
        // The generic child presenter gets its presenter name, its service name and the fields of
        // its table rows.
        SetPresenter(TBasePresenter::Create<TNetoSubTestePresenter>(
            QStringLiteral("TNetoSubTestePresenter"),
            QStringLiteral("TNetoSubTesteService"),
            QStringList { QStringLiteral("ID_FILHO_SUB_TESTE"), QStringLiteral("DESCRICAO") }));
        TFormBaseSubCadastro::SetInfoPresenter();
    }
    void fillListControl() override
    {
        TFormBaseSubCadastro::fillListControl();
        TItemControl &item = FPresenter->ManagerControls().AddItemControl();
        item.TitleControl = QStringLiteral("Descrição");
        item.SetControl(EditDescricao);
        // Required: a touched but blank description stops the dependant's save.
        item.IsRequired = true;
    }
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override
    {
        newRow(*this, AFrame);
        TFormBaseSubCadastro::fillFrameItem(ADataSet, AFrame);
    }
};

// The dependants: a child window with a grandchild window of its own.
class TFormFilhoSubTeste final : public TFormBaseSubCadastro
{
public:
    explicit TFormFilhoSubTeste(QWidget *AParent = nullptr)
        : TFormBaseSubCadastro(QStringLiteral("TFormFilhoSubTeste"), AParent)
    {
        setWindowTitle(QStringLiteral("Dependentes"));
        EditNome = new TEdit(VertScrollBoxControls->content(), QStringLiteral("EditNome"));
    }

    TEdit *EditNome;
    // Created in FormCreate before the base call, and registered as this window's own child.
    TFormNetoSubTeste *Neto = nullptr;
    // After saving a new row: another blank row instead of the list.
    bool NovoAposSalvar = false;

protected:
    void FormCreate() override
    {
        // The grandchild must exist and be registered before the base FormCreate builds this
        // window's groups, which refer to it.
        Neto = TFormBase::Create<TFormNetoSubTeste>(this);
        RegisterSubCadastro(Neto);
        TFormBaseSubCadastro::FormCreate();
    }
    void SetInfoPresenter() override
    {
        SetPresenter(TBasePresenter::Create<TFilhoSubTestePresenter>(
            QStringLiteral("TFilhoSubTestePresenter"),
            QStringLiteral("TFilhoSubTesteService"),
            QStringList { QStringLiteral("NOME") }));
        TFormBaseSubCadastro::SetInfoPresenter();
    }
    void fillListControl() override
    {
        TFormBaseSubCadastro::fillListControl();
        TItemControl &item = FPresenter->ManagerControls().AddItemControl();
        item.TitleControl = QStringLiteral("Nome");
        item.SetControl(EditNome);
        // Required: a name of spaces fails with "O campo Nome não possui um valor válido." under
        // the title DEPENDENTES.
        item.IsRequired = true;
    }
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override
    {
        newRow(*this, AFrame);
        TFormBaseSubCadastro::fillFrameItem(ADataSet, AFrame);
    }
    void changeListMenuGrupo() override
    {
        AddMenuGrupo(QStringLiteral("Informações Iniciais"),
                     VertScrollBoxControls,
                     EditNome,
                     nullptr,
                     nullptr,
                     false);
        // Group 1 of the dependants window hosts the services; the later tests open it with
        // ListMenuGrupo()[1]->Click().
        AddSubCadastro(QStringLiteral("Serviços"), Neto, nullptr, false, false);
    }
    // After a new row is saved, the form is cleared. With NovoAposSalvar, SetIsReturn(false) keeps
    // the record tab open on a blank row instead of returning to the list, as SaveNewRowTest
    // checks.
    void afterClearForm() override
    {
        TFormBaseSubCadastro::afterClearForm();
        if (NovoAposSalvar)
            SetIsReturn(false);
    }
};

// The holder: a main registration window saving the aggregate.
class TFormPaiSubTeste final : public TFormBaseCadastro
{
public:
    explicit TFormPaiSubTeste(QWidget *AParent = nullptr)
        : TFormBaseCadastro(QStringLiteral("TFormPaiSubTeste"), AParent)
    {
        setWindowTitle(QStringLiteral("Titular"));
        EditNome = new TEdit(VertScrollBoxControls->content(), QStringLiteral("EditNome"));
    }

    TEdit *EditNome;
    TFormFilhoSubTeste *Filho = nullptr;
    // The record read is closed as it is read (as an order concluded): only seen.
    bool FechadoAoLer = false;

    // The static cast holds because SetInfoPresenter installs a TPaiSubTestePresenter on every
    // window of this class.
    TPaiSubTestePresenter &PresenterPai() const
    {
        return *static_cast<TPaiSubTestePresenter *>(FPresenter.get());
    }

protected:
    void FormCreate() override
    {
        // Dependants are created and registered before the base FormCreate. SetInfoPresenter reads
        // Filho, so it must not be null by then.
        Filho = TFormBase::Create<TFormFilhoSubTeste>(this);
        RegisterSubCadastro(Filho);
        TFormBaseCadastro::FormCreate();
        // After the base setup, both child frame lists are handed to FListFillDados. The services'
        // list goes with the dependants' table.
        FListFillDados->AddFrameList(Filho->FrameList())
            .AddFrameList(Filho->Neto->FrameList(), &Filho->DataSetSubCadastro());
    }
    void SetInfoPresenter() override
    {
        auto presenter = TBasePresenter::Create<TPaiSubTestePresenter>();
        // The wiring by hand, as an aggregate without declared children needs it.
        presenter->DataSetFilho = &Filho->DataSetSubCadastro();
        Filho->PresenterSubCadastro()->SetListRemove(&presenter->ListRemoveFilhoSubTeste);
        SetPresenter(std::move(presenter));
        // The holder's save goes through PostComplexService, so it posts to
        // /pai-sub-teste/complex.
        SetIsComplexPost(true);
        TFormBaseCadastro::SetInfoPresenter();
    }
    void fillListControl() override
    {
        TFormBaseCadastro::fillListControl();
        FPresenter->ManagerControls().AddItemControl().SetControl(EditNome);
    }
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override
    {
        newRow(*this, AFrame);
        TFormBaseCadastro::fillFrameItem(ADataSet, AFrame);
    }
    void changeListMenuGrupo() override
    {
        AddMenuGrupo(QStringLiteral("Informações Iniciais"),
                     VertScrollBoxControls,
                     EditNome,
                     nullptr,
                     nullptr,
                     false);
        AddSubCadastro(QStringLiteral("Dependentes"), Filho, nullptr, false, false);
    }
    // With FechadoAoLer, a record just read is marked closed and view-only, and then even its
    // dependants' rows take no input.
    void afterFillForm() override
    {
        TFormBaseCadastro::afterFillForm();
        if (FechadoAoLer) {
            SetIsRegistroFechado(true);
            FPresenter->IsViewForm = true;
        }
    }
    // Clearing the holder also empties both child windows, so a blank holder starts with no
    // dependant or service rows.
    void afterClearForm() override
    {
        TFormBaseCadastro::afterClearForm();
        Filho->ClearSubForm(true, true);
        Filho->Neto->ClearSubForm(true, true);
    }
};

// Holder 5 with dependants 57 (services 301, 302) and 58 (service 300).
const char *const kHolder = R"({"id":5,"nome":"JOANA"})";
// Dependants page: 57 ANA and 58 BRUNO.
const char *const kDependants = R"({"total":2,"pages":1,"listHelper":[)"
                                R"({"id":57,"nome":"ANA"},{"id":58,"nome":"BRUNO"}]})";
// Services across both dependants: 58 has 300; 57 has 301 and 302. Only the open dependant's
// services are listed, while all three stay in the table.
const char *const kServices = R"({"total":3,"pages":1,"listHelper":[)"
                              R"({"id":300,"idFilhoSubTeste":58,"descricao":"TRASLADO"},)"
                              R"({"id":301,"idFilhoSubTeste":57,"descricao":"COROA"},)"
                              R"({"id":302,"idFilhoSubTeste":57,"descricao":"VELORIO"}]})";

class FormSubCadastroTest : public ShellWindowsTest
{
protected:
    void SetUp() override
    {
        login(1); // the administrator: every permission
        form.reset(TFormBase::Create<TFormPaiSubTeste>());
        filho = form->Filho;
        neto = filho->Neto;
    }
    void TearDown() override
    {
        waitIdle();
        form.reset();
        ShellWindowsTest::TearDown();
    }
    // Opens holder 5 with its dependants and their services (to edit, or only to view), and shows
    // the dependants' group.
    void openHolder(bool AToView = false)
    {
        // All three replies are registered before the open, so loading the holder and then its
        // children finds every answer.
        backend.on("GET", "/pai-sub-teste/5", FakeReply::json(kHolder));
        backend.on("GET", "/filho-sub-teste", FakeReply::json(kDependants));
        backend.on("GET", "/neto-sub-teste", FakeReply::json(kServices));
        form->SetIdRegistro(5);
        if (AToView)
            form->executeVisualizar(nullptr);
        else
            form->executeEditar(nullptr);
        waitIdle();
        ASSERT_EQ(form->EditID->text(), QStringLiteral("5"));
        // executeVisualizar must leave the holder in view mode, and executeEditar must not.
        ASSERT_EQ(form->IsViewForm(), AToView);
        showDependants();
    }
    // A blank holder with the dependants' group shown.
    void newHolder()
    {
        form->SpeedButtonNovo->click();
        form->EditNome->setText(QStringLiteral("JOANA"));
        showDependants();
    }
    // Group 0 is the holder's own fields; group 1 hosts the dependants.
    void showDependants() { form->ListMenuGrupo()[1]->Click(); }

    // Maximises the dependants' list and runs AInside while the container hosts it (the container
    // runs its own loop until it closes); returns the container, null once it was freed. A
    // container AInside leaves open is closed and told as a failure.
    QPointer<QWidget> whileMaximised(const std::function<void(QWidget *AHost)> &AInside)
    {
        QPointer<QWidget> host;
        bool inside = false;
        // Queued before the click: the maximise click runs the container's own loop, and this zero
        // timer fires inside it while the list is hosted. The locals captured by reference are
        // safe because both timers fire before the click returns.
        QTimer::singleShot(0, filho, [&] {
            inside = true;
            host = filho->LayoutBackground->parentWidget();
            AInside(host);
        });
        // If AInside leaves the container open, after 5 s this timer records a failure and closes
        // it, so the click returns instead of hanging.
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, filho, [&host] {
            ADD_FAILURE() << "the container was left open";
            if (host)
                static_cast<TFormContainer *>(host->parentWidget())->CloseForm();
        });
        safety.start(5000);
        filho->SpeedButtonMaximizar->click();
        EXPECT_TRUE(inside);
        // A QPointer, so it turns null when the container frees its host on closing.
        return host;
    }

    static QList<TFrameBaseAdapterCadastro *> rows(const TFormBaseMetodoCadastro *AForm)
    {
        // Direct children only, so rows of a nested list are never counted as this window's rows.
        return AForm->VertScrollBoxDados->content()->findChildren<TFrameBaseAdapterCadastro *>(
            QString(), Qt::FindDirectChildrenOnly);
    }
    // The back-end ids the listed rows carry.
    static QStringList listedIds(const TFormBaseMetodoCadastro *AForm)
    {
        // Each row frame carries its back-end id in TagString; sorting makes the order of creation
        // irrelevant.
        QStringList ids;
        for (const TFrameBaseAdapterCadastro *row : rows(AForm))
            ids << row->TagString;
        ids.sort();
        return ids;
    }
    static TFrameBaseAdapterCadastro *rowOf(const TFormBaseMetodoCadastro *AForm, int AId)
    {
        for (TFrameBaseAdapterCadastro *row : rows(AForm)) {
            if (row->TagString == QString::number(AId))
                return row;
        }
        ADD_FAILURE() << "no listed row " << AId;
        return nullptr;
    }
    // Every row of the table, whatever its filter shows.
    static int allRows(TMemTable &ATable)
    {
        // Filter lifted only for the count and then restored, so the caller's view of the table is
        // left as it was.
        const bool filtered = ATable.Filtered();
        ATable.SetFiltered(false);
        const int count = ATable.RecordCount();
        ATable.SetFiltered(filtered);
        return count;
    }
    // Saves sent to the back end (the login aside).
    std::size_t posts() const
    {
        // Each true comparison adds 1; the POST to /auth made by login is left out.
        std::size_t count = 0;
        for (const RecordedRequest &request : backend.requests())
            count += request.method == "POST" && request.path != "/auth";
        return count;
    }

    std::unique_ptr<TFormPaiSubTeste> form;
    TFormFilhoSubTeste *filho = nullptr;
    TFormNetoSubTeste *neto = nullptr;
};

TEST_F(FormSubCadastroTest, ChildSavedWithItsParentSendsTheRowsAndTheRemovedIds)
{
    openHolder();
    ASSERT_EQ(listedIds(filho), (QStringList { "57", "58" }));

    // The remove asks for confirmation, so Yes is scripted before the click. The row leaves the
    // list but stays out of the request until the holder is saved.
    dialogs.answerQuestion(kSubCadastroYes);
    rowOf(filho, 58)->SpeedButtonRemove->click();
    EXPECT_EQ(listedIds(filho), QStringList { "57" }) << "the list is rebuilt at once";
    rowOf(filho, 57)->SpeedButtonEdit->click();
    ASSERT_FALSE(filho->IsListTabActive());
    EXPECT_EQ(filho->EditNome->text(), QStringLiteral("ANA"));
    filho->EditNome->setText(QStringLiteral("ANA MARIA"));
    EXPECT_EQ(posts(), 0u) << "nothing goes to the back end before the holder is saved";

    // One aggregate POST: 57 with its new name, and 58 only as a removed id.
    backend.on("POST", "/pai-sub-teste/complex", FakeReply::json(R"({"id":5,"nome":"JOANA"})"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(posts(), 1u);
    const QJsonObject body
        = QJsonDocument::fromJson(
              QByteArray::fromStdString(backend.last("POST", "/pai-sub-teste/complex")->body))
              .object();
    EXPECT_EQ(body.value("nome").toString(), QStringLiteral("JOANA"));
    // Every list travels wrapped in "listHelper".
    const QJsonArray dependants
        = body.value("listFilhoSubTeste").toObject().value("listHelper").toArray();
    ASSERT_EQ(dependants.size(), 1);
    EXPECT_EQ(dependants[0].toObject().value("id").toInteger(), 57);
    EXPECT_EQ(dependants[0].toObject().value("nome").toString(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(body.value("listRemoveFilhoSubTeste").toObject().value("listHelper").toArray(),
              QJsonArray { 58 });
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSubCadastroSuccess })
        << "the child saved with its parent shows no message of its own";
}

// A dependant's row left open with a name typed while another road of the holder's window
// changes that row's name: the name typed stays the clerk's, and the holder's save sends it.
TEST_F(FormSubCadastroTest, ANameTypedInAnOpenChildRowOutlivesAnotherRoadsChangeOfTheRow)
{
    openHolder();
    rowOf(filho, 57)->SpeedButtonEdit->click();
    ASSERT_FALSE(filho->IsListTabActive());
    filho->EditNome->setText(QStringLiteral("ANA MARIA"));
    // Another part of the window renames row 57 directly in the table while the row is open with a
    // typed name.
    TMemTable &table = filho->DataSetSubCadastro();
    {
        const TWholeTable whole(table);
        ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(57))));
        table.Edit();
        table.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("ANA CLARA"));
        table.Post();
    }

    backend.on("POST", "/pai-sub-teste/complex", FakeReply::json(R"({"id":5,"nome":"JOANA"})"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    const auto post = backend.last("POST", "/pai-sub-teste/complex");
    ASSERT_TRUE(post);
    QStringList sent;
    for (const QJsonValue &row : QJsonDocument::fromJson(QByteArray::fromStdString(post->body))
                                     .object()
                                     .value("listFilhoSubTeste")
                                     .toObject()
                                     .value("listHelper")
                                     .toArray())
        sent << QStringLiteral("%1:%2")
                    .arg(row.toObject().value("id").toInteger())
                    .arg(row.toObject().value("nome").toString());
    sent.sort();
    // The typed name wins over the table change, and 58 goes as it was read.
    EXPECT_EQ(sent, (QStringList { "57:ANA MARIA", "58:BRUNO" }));
}

// A child row only viewed is not saved again: a user who may view but not edit the child
// records still saves the holder.
TEST_F(FormSubCadastroTest, ViewedChildRowDoesNotStopTheParentsSave)
{
    openHolder();
    // Editing the dependants is forbidden, but a row only viewed is not saved again, so the
    // holder's save is not refused.
    filho->FPermissionEditar = false;
    rowOf(filho, 57)->SpeedButtonView->click();
    ASSERT_FALSE(filho->IsListTabActive());
    ASSERT_TRUE(filho->IsViewForm());

    backend.on("POST", "/pai-sub-teste/complex", FakeReply::json(R"({"id":5,"nome":"JOANA"})"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(posts(), 1u);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSubCadastroSuccess });
}

// A row another road of the window removes while the clerk has it open: what was typed into it
// has no row left to go to, so the save goes without it, and the clerk is told it was dropped; a
// row only opened goes without a word.
class RowRemovedWhileOpenTest : public FormSubCadastroTest,
                                public ::testing::WithParamInterface<bool>
{
};

TEST_P(RowRemovedWhileOpenTest, TheClerkIsToldWhatWasTypedIsDropped)
{
    const bool typed = GetParam();
    openHolder();
    rowOf(filho, 57)->SpeedButtonEdit->click();
    ASSERT_FALSE(filho->IsListTabActive());
    if (typed)
        filho->EditNome->setText(QStringLiteral("ANA MARIA"));
    // The row is removed through the presenter, as another part of the window would, while it is
    // open on the record tab.
    auto *presenter = dynamic_cast<TBaseSubCadastroPresenter *>(filho->Presenter());
    ASSERT_NE(presenter, nullptr);
    ASSERT_TRUE(presenter->Delete(filho->IdRegistro()));

    backend.on("POST", "/pai-sub-teste/complex", FakeReply::json(R"({"id":5,"nome":"JOANA"})"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(posts(), 1u);
    const QString body
        = QString::fromStdString(backend.last("POST", "/pai-sub-teste/complex")->body);
    EXPECT_FALSE(body.contains(QStringLiteral("ANA MARIA")));
    QStringList said { kSubCadastroSuccess };
    // Only when something was typed, a warning that the typed text was discarded comes before the
    // success message; the child ends on its list.
    if (typed)
        said.prepend(
            QStringLiteral("WARNING:O registro aberto para edição foi removido da lista; o "
                           "que foi digitado nele foi descartado."));
    EXPECT_EQ(dialogs.messageTexts(), said);
    EXPECT_TRUE(filho->IsListTabActive());
}

// Instances named Typed and OnlyOpened after the bool parameter.
INSTANTIATE_TEST_SUITE_P(Cases, RowRemovedWhileOpenTest, ::testing::Bool(), [](const auto &info) {
    return std::string(info.param ? "Typed" : "OnlyOpened");
});

TEST_F(FormSubCadastroTest, ChildValidationFailureCarriesTheChildTitleAndSendsNothing)
{
    // The holder is new, so nothing may be posted while its open dependant is invalid.
    newHolder();
    filho->SpeedButtonNovo->click();
    ASSERT_FALSE(filho->IsListTabActive());
    // Touched, though still no name: an untouched blank row would be passed by.
    filho->EditNome->setText(QStringLiteral("   "));
    form->SpeedButtonSalvar->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.lastMessage().TitleForm, QStringLiteral("DEPENDENTES"));
    EXPECT_EQ(dialogs.lastMessage().Text,
              QStringLiteral("O campo Nome não possui um valor válido."));
    EXPECT_EQ(posts(), 0u);
    EXPECT_FALSE(filho->IsListTabActive()) << "the typed child record stays open";
}

// Saving a new child row stores it in the table only; then the list or another blank row.
struct NewRowCase
{
    const char *name;
    bool novoAposSalvar;
};

void PrintTo(const NewRowCase &row, std::ostream *out)
{
    *out << row.name;
}

class SaveNewRowTest : public FormSubCadastroTest, public ::testing::WithParamInterface<NewRowCase>
{
};

TEST_P(SaveNewRowTest, SavingANewChildRowSendsNoRequest)
{
    newHolder();
    filho->NovoAposSalvar = GetParam().novoAposSalvar;
    filho->SpeedButtonNovo->click();
    filho->EditNome->setText(QStringLiteral("CARLA"));
    // A new dependant row saved on its own goes into the table only: the request count stays put,
    // one row exists, and the list label reads "0000000001".
    const std::size_t requests = backend.requests().size();
    filho->SpeedButtonSalvar->click();
    EXPECT_EQ(backend.requests().size(), requests);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSubCadastroSuccess });
    EXPECT_EQ(allRows(filho->DataSetSubCadastro()), 1);
    if (GetParam().novoAposSalvar) {
        EXPECT_FALSE(filho->IsListTabActive());
        EXPECT_TRUE(filho->EditNome->text().isEmpty());
    } else {
        EXPECT_TRUE(filho->IsListTabActive());
        EXPECT_EQ(rows(filho).size(), 1);
        EXPECT_EQ(filho->LabelRegistrosListados->text(), QStringLiteral("0000000001"));
    }
}

// One case returns to the rebuilt list; the other opens another blank row (NovoAposSalvar).
const NewRowCase kNewRowCases[] = {
    { "ReturnsToTheRebuiltList", false },
    { "StartsAnotherBlankRow", true },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         SaveNewRowTest,
                         ::testing::ValuesIn(kNewRowCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormSubCadastroTest, SavingAnEditedRowReturnsToTheListWithoutAsking)
{
    openHolder();
    rowOf(filho, 58)->SpeedButtonEdit->click();
    filho->EditNome->setText(QStringLiteral("BRUNO LIMA"));
    const std::size_t requests = backend.requests().size();
    dialogs.clearMessages();
    filho->SpeedButtonSalvar->click();
    // No question scripted: any question fails the test.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSubCadastroSuccess });
    EXPECT_EQ(backend.requests().size(), requests);
    EXPECT_TRUE(filho->IsListTabActive()) << "a row the back end knows goes back to the list";
    TMemTable &table = filho->DataSetSubCadastro();
    ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(58))));
    EXPECT_EQ(table.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("BRUNO LIMA"));
    // The edit replaced row 58's name in place; the table still holds two dependants.
    EXPECT_EQ(allRows(table), 2);
}

TEST_F(FormSubCadastroTest, OpeningASecondChildRowListsOnlyItsOwnGrandchildren)
{
    openHolder();
    rowOf(filho, 57)->SpeedButtonEdit->click();
    EXPECT_EQ(listedIds(neto), (QStringList { "301", "302" }));

    filho->SpeedButtonRetornar->click();
    ASSERT_TRUE(filho->IsListTabActive());
    rowOf(filho, 58)->SpeedButtonView->click();
    EXPECT_TRUE(filho->IsViewForm());
    EXPECT_EQ(filho->EditNome->text(), QStringLiteral("BRUNO"));
    // Viewing 58 after 57 lists only 300. The services table keeps all three, because returning
    // drops nothing.
    EXPECT_EQ(listedIds(neto), QStringList { "300" });
    EXPECT_EQ(allRows(neto->DataSetSubCadastro()), 3) << "returning drops no linked row";
}

// A new child row left unsaved takes the grandchild rows typed for it along.
struct AbandonCase
{
    const char *name;
    bool byNewRow; // another new row from the title strip instead of going back to the list
};

void PrintTo(const AbandonCase &row, std::ostream *out)
{
    *out << row.name;
}

class AbandonNewRowTest : public FormSubCadastroTest,
                          public ::testing::WithParamInterface<AbandonCase>
{
};

TEST_P(AbandonNewRowTest, GrandchildrenOfAnAbandonedNewChildRowAreDropped)
{
    newHolder();
    // Opens a new service, types its description and saves it into the services table.
    const auto typeService = [this](const QString &ADescricao) {
        neto->SpeedButtonNovo->click();
        neto->EditDescricao->setText(ADescricao);
        neto->SpeedButtonSalvar->click();
    };
    filho->SpeedButtonNovo->click();
    typeService(QStringLiteral("COROA"));
    EXPECT_EQ(rows(neto).size(), 1);
    if (GetParam().byNewRow) {
        filho->SpeedButtonNovo->click();
        EXPECT_FALSE(filho->IsListTabActive());
    } else {
        filho->SpeedButtonRetornar->click();
        EXPECT_TRUE(filho->IsListTabActive());
        filho->SpeedButtonNovo->click();
    }
    // Abandoning the unsaved dependant, by Retornar or by another Novo, deletes the services typed
    // for it from the table, not only from the list.
    EXPECT_EQ(allRows(neto->DataSetSubCadastro()), 0);
    EXPECT_TRUE(rows(neto).isEmpty());

    // Stored, the child row keeps the service typed for it, and only that one.
    typeService(QStringLiteral("VELA"));
    filho->EditNome->setText(QStringLiteral("DIEGO"));
    filho->SpeedButtonSalvar->click();
    ASSERT_TRUE(filho->IsListTabActive());
    TMemTable &services = neto->DataSetSubCadastro();
    ASSERT_EQ(allRows(services), 1);
    // Both tables hold exactly one row here: the stored dependant DIEGO and its service VELA.
    // First on each unfiltered table therefore reaches them.
    services.SetFiltered(false);
    services.First();
    TMemTable &dependants = filho->DataSetSubCadastro();
    dependants.SetFiltered(false);
    dependants.First();
    EXPECT_EQ(services.FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
              QStringLiteral("VELA"));
    EXPECT_EQ(services.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->AsLargeInt(),
              dependants.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt());
}

const AbandonCase kAbandonCases[] = {
    { "ByReturningToTheList", false },
    { "ByAnotherNewRow", true },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         AbandonNewRowTest,
                         ::testing::ValuesIn(kAbandonCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormSubCadastroTest, NewChildRowListsOnlyTheGrandchildrenTypedForIt)
{
    openHolder();
    filho->SpeedButtonNovo->click();
    EXPECT_TRUE(rows(neto).isEmpty());
    neto->SpeedButtonNovo->click();
    neto->EditDescricao->setText(QStringLiteral("VELA"));
    neto->SpeedButtonSalvar->click();
    ASSERT_TRUE(neto->IsListTabActive());
    // A service saved under an unsaved dependant has no back-end id yet and is listed as 0. The
    // table grows from 3 to 4 rows, while the other dependants' services stay hidden.
    EXPECT_EQ(listedIds(neto), QStringList { "0" })
        << "the services of the other dependants are not listed under the new one";
    EXPECT_EQ(allRows(neto->DataSetSubCadastro()), 4);
}

TEST_F(FormSubCadastroTest, MaximiseHostsTheWindowInTheContainerAndGivesItBack)
{
    QWidget *background = filho->LayoutBackground->parentWidget();
    const QPointer<QWidget> host = whileMaximised([this](QWidget *AHost) {
        // The hosting widget's object name as the container sets it, with a TFormContainer as its
        // parent.
        EXPECT_EQ(AHost->objectName(), QStringLiteral("RectangleContainter"));
        EXPECT_NE(dynamic_cast<TFormContainer *>(AHost->parentWidget()), nullptr);
        EXPECT_FALSE(filho->SpeedButtonMaximizar->Visible());
        EXPECT_TRUE(filho->SpeedButtonClose->Visible());
        filho->SpeedButtonClose->click();
    });
    EXPECT_TRUE(host.isNull()) << "the container is freed when it closes";
    // Closing gives the window back to its old parent and swaps the maximise and close buttons
    // back.
    EXPECT_EQ(filho->LayoutBackground->parentWidget(), background);
    EXPECT_TRUE(filho->SpeedButtonMaximizar->Visible());
    EXPECT_FALSE(filho->SpeedButtonClose->Visible());
}

// Each record operation of a child window needs its own permission of that window. A new row
// refused is refused before the question about a row being typed, which stays as it was typed.
struct SubCadastroPermissionCase
{
    const char *name;
    // A pointer to member, so each case can clear a different permission flag of the dependants
    // window with filho->*permission.
    bool TFormBase::*permission;
    // Performs the refused operation on the dependants window. The fixture is passed so the
    // Remover case can script its confirmation.
    void (*act)(FormSubCadastroTest &, TFormFilhoSubTeste &);
    const char *typed = nullptr; // the row left open with this name typed; none: the list shows
};

void PrintTo(const SubCadastroPermissionCase &row, std::ostream *out)
{
    *out << row.name;
}

class ChildPermissionTest : public FormSubCadastroTest,
                            public ::testing::WithParamInterface<SubCadastroPermissionCase>
{
public:
    using FormSubCadastroTest::rowOf;
    // Exposes the fixture's dialogs to the case lambdas, which reach it by casting the fixture
    // reference.
    ScriptedDialogs &scripted() { return dialogs; }
};

TEST_P(ChildPermissionTest, OperationWithoutItsPermissionIsRefused)
{
    openHolder();
    // The flag is cleared after the holder is open, so only the operation under test is refused.
    filho->*GetParam().permission = false;
    dialogs.clearMessages();
    GetParam().act(*this, *filho);
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messageTexts().last(), kSubCadastroPermissionWarning);
    if (const char *typed = GetParam().typed) {
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kSubCadastroPermissionWarning });
        EXPECT_FALSE(filho->IsListTabActive());
        EXPECT_EQ(filho->EditNome->text(), QString::fromUtf8(typed));
    } else {
        EXPECT_TRUE(filho->IsListTabActive());
    }
    // A refusal changes nothing: both dependants stay in the table and no id is queued for
    // removal.
    EXPECT_EQ(allRows(filho->DataSetSubCadastro()), 2);
    EXPECT_TRUE(form->PresenterPai().ListRemoveFilhoSubTeste.isEmpty());
}

const SubCadastroPermissionCase kSubCadastroPermissionCases[] = {
    { "Novo",
      &TFormBase::FPermissionInserir,
      [](FormSubCadastroTest &, TFormFilhoSubTeste &AForm) { AForm.SpeedButtonNovo->click(); } },
    { "Editar",
      &TFormBase::FPermissionEditar,
      [](FormSubCadastroTest &, TFormFilhoSubTeste &AForm) {
          ChildPermissionTest::rowOf(&AForm, 57)->SpeedButtonEdit->click();
      } },
    { "Remover",
      &TFormBase::FPermissionRemover,
      [](FormSubCadastroTest &ATest, TFormFilhoSubTeste &AForm) {
          static_cast<ChildPermissionTest &>(ATest).scripted().answerQuestion(kSubCadastroYes);
          ChildPermissionTest::rowOf(&AForm, 57)->SpeedButtonRemove->click();
      } },
    { "Visualizar",
      &TFormBase::FPermissionVisualizar,
      [](FormSubCadastroTest &, TFormFilhoSubTeste &AForm) {
          ChildPermissionTest::rowOf(&AForm, 57)->SpeedButtonView->click();
      } },
    { "NovoWhileARowIsTyped",
      &TFormBase::FPermissionInserir,
      [](FormSubCadastroTest &, TFormFilhoSubTeste &AForm) {
          ChildPermissionTest::rowOf(&AForm, 57)->SpeedButtonEdit->click();
          // Appends " MARIA" to the "ANA" the row opened with, giving "ANA MARIA", which the check
          // expects to be kept.
          typeText(AForm.EditNome, QStringLiteral(" MARIA"));
          // Novo must still be offered while a row is typed; the refusal comes before the
          // unsaved-row question, so the warning is the only message.
          ASSERT_FALSE(AForm.SpeedButtonNovo->isHidden());
          AForm.SpeedButtonNovo->click();
      },
      "ANA MARIA" },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         ChildPermissionTest,
                         ::testing::ValuesIn(kSubCadastroPermissionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A person who may only see the dependants opens one of a holder opened to view, by the row's
// edit as by its view button: the row shows, to be seen, without a word.
TEST_F(FormSubCadastroTest, ASeeOnlyPersonSeesARowOfAViewedRecordByEitherButton)
{
    openHolder(true);
    // Leaves only the view permission on the dependants window.
    filho->FPermissionInserir = filho->FPermissionEditar = filho->FPermissionRemover = false;
    for (TSpeedButton *TFrameBaseAdapterCadastro::*button :
         { &TFrameBaseAdapterCadastro::SpeedButtonEdit,
           &TFrameBaseAdapterCadastro::SpeedButtonView }) {
        SCOPED_TRACE(button == &TFrameBaseAdapterCadastro::SpeedButtonEdit ? "edit" : "view");
        dialogs.clearMessages();
        (rowOf(filho, 57)->*button)->click();
        waitIdle();
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(u'|').toStdString();
        ASSERT_FALSE(filho->IsListTabActive());
        EXPECT_TRUE(filho->IsReadOnly());
        EXPECT_EQ(filho->EditNome->text(), QStringLiteral("ANA"));
        EXPECT_TRUE(filho->SpeedButtonSalvar->isHidden());
        filho->SpeedButtonRetornar->click();
        waitIdle();
        ASSERT_TRUE(filho->IsListTabActive());
    }
    EXPECT_EQ(posts(), 0u);
}

// A holder its window closes as it reads it, after its dependants' rows were built: they take
// no input, as the holder's own.
TEST_F(FormSubCadastroTest, TheRowsOfAHolderClosedAsItIsReadTakeNoInput)
{
    // Set before the open, so afterFillForm sees it when the holder is read.
    form->FechadoAoLer = true;
    openHolder();
    ASSERT_TRUE(form->IsReadOnly());
    ASSERT_EQ(listedIds(filho), (QStringList { QStringLiteral("57"), QStringLiteral("58") }));
    for (const TFrameBaseAdapterCadastro *row : rows(filho))
        EXPECT_TRUE(row->IsReadOnly()) << row->TagString.toStdString();
}

// After a save, what the person changes (in the record read back, in the blank record that
// follows, in a child window) is not dropped by Retornar or the close button without the
// question; a record left as the save left it asks nothing.
struct EditAfterSaveCase
{
    const char *name;
    bool savedNew; // the saved holder was new and a blank one follows; else holder 5, read back
    void (*edit)(TFormPaiSubTeste &, ScriptedDialogs &);
    bool byClose; // the close button instead of Retornar
    bool asks;
};

void PrintTo(const EditAfterSaveCase &row, std::ostream *out)
{
    *out << row.name;
}

class EditAfterSaveTest : public FormSubCadastroTest,
                          public ::testing::WithParamInterface<EditAfterSaveCase>
{
public:
    using FormSubCadastroTest::rowOf;
};

// Saves once, then applies the case's edit. IsSaved must turn false exactly when the question is
// expected.
TEST_P(EditAfterSaveTest, ChangesAfterASaveAreNotDroppedWithoutTheQuestion)
{
    const EditAfterSaveCase &row = GetParam();
    if (row.savedNew)
        newHolder();
    else
        openHolder();
    backend.on("POST",
               "/pai-sub-teste/complex",
               FakeReply::json(row.savedNew ? R"({"id":6,"nome":"JOANA"})"
                                            : R"({"id":5,"nome":"JOANA"})"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSubCadastroSuccess });
    ASSERT_TRUE(form->IsSaved());

    row.edit(*form, dialogs);
    EXPECT_EQ(form->IsSaved(), !row.asks);
    dialogs.clearMessages();
    // Every question is answered No, so the leave never posts again and the POST count stays at
    // the first save's 1.
    dialogs.answerAllQuestions(kSubCadastroNo);
    // The close callback is replaced with an empty one, so the byClose cases go through the close
    // path without a closing action.
    form->ProcCloseForm = [] {};
    (row.byClose ? form->SpeedButtonClose : form->SpeedButtonRetornar)->click();
    EXPECT_EQ(dialogs.messageTexts().contains(kSubCadastroQuestionSave), row.asks)
        << dialogs.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(posts(), 1u);
}

void showDependantsOf(TFormPaiSubTeste &AForm)
{
    AForm.ListMenuGrupo()[1]->Click();
}

// Shows the dependants and leaves a new row open with a name typed. The holder's save state counts
// that row as a change.
void startDependant(TFormPaiSubTeste &AForm, ScriptedDialogs &)
{
    showDependantsOf(AForm);
    AForm.Filho->SpeedButtonNovo->click();
    AForm.Filho->EditNome->setText(QStringLiteral("CARLA"));
}

// Each case gives name, savedNew, edit, byClose, asks. For example, "ChildRowOpenedAndLeftAsItWas"
// opens row 57 untouched and closes: no question, since nothing differs from the save.
const EditAfterSaveCase kEditAfterSaveCases[] = {
    { "NothingChanged", false, [](TFormPaiSubTeste &, ScriptedDialogs &) {}, false, false },
    { "NameTypedInTheRecordReadBack",
      false,
      [](TFormPaiSubTeste &AForm, ScriptedDialogs &) {
          AForm.EditNome->setText(QStringLiteral("MARTA"));
      },
      false,
      true },
    { "NameTypedInTheBlankRecordThatFollows",
      true,
      [](TFormPaiSubTeste &AForm, ScriptedDialogs &) {
          AForm.EditNome->setText(QStringLiteral("MARTA"));
      },
      true,
      true },
    { "ChildRowTypedAndLeftOpen", false, startDependant, true, true },
    { "ChildRowStored",
      false,
      [](TFormPaiSubTeste &AForm, ScriptedDialogs &ADialogs) {
          startDependant(AForm, ADialogs);
          AForm.Filho->SpeedButtonSalvar->click();
      },
      false,
      true },
    { "ChildRowRemoved",
      false,
      [](TFormPaiSubTeste &AForm, ScriptedDialogs &ADialogs) {
          showDependantsOf(AForm);
          ADialogs.answerQuestion(kSubCadastroYes);
          EditAfterSaveTest::rowOf(AForm.Filho, 58)->SpeedButtonRemove->click();
      },
      false,
      true },
    { "ChildRowOpenedAndLeftAsItWas",
      false,
      [](TFormPaiSubTeste &AForm, ScriptedDialogs &) {
          showDependantsOf(AForm);
          EditAfterSaveTest::rowOf(AForm.Filho, 57)->SpeedButtonEdit->click();
      },
      true,
      false },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         EditAfterSaveTest,
                         ::testing::ValuesIn(kEditAfterSaveCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

// A dependant's row opened to view in a holder opened to edit, then its own "Editar": its
// services' rows, shown in its group inside the holder, take input again.
TEST_F(FormSubCadastroTest, AChildRowViewedThenEditedGivesItsGrandchildRowsTheirInputBack)
{
    openHolder();
    rowOf(filho, 57)->SpeedButtonView->click();
    waitIdle();
    ASSERT_TRUE(filho->IsViewForm());
    // Group 1 of the dependants window shows the services of dependant 57.
    filho->ListMenuGrupo()[1]->Click();
    ASSERT_EQ(listedIds(neto), (QStringList { "301", "302" }));
    for (const TFrameBaseAdapterCadastro *row : rows(neto))
        EXPECT_TRUE(row->IsReadOnly()) << "viewed " << row->TagString.toStdString();
    ASSERT_FALSE(filho->SpeedButtonEditar->isHidden());
    // Editar on the viewed dependant switches it to edit mode; showing the group again must give
    // its service rows input back.
    filho->SpeedButtonEditar->click();
    waitIdle();
    ASSERT_FALSE(filho->IsReadOnly());
    filho->ListMenuGrupo()[1]->Click();
    ASSERT_EQ(listedIds(neto), (QStringList { "301", "302" }));
    for (const TFrameBaseAdapterCadastro *row : rows(neto))
        EXPECT_FALSE(row->IsReadOnly()) << "edited " << row->TagString.toStdString();
}

// The dependants of a holder opened to view, maximised: the rows their list builds again while
// the window is hosted take no input either, and still none once it is given back.
TEST_F(FormSubCadastroTest, TheRowsOfAViewedHoldersChildBuiltWhileMaximisedTakeNoInput)
{
    openHolder(true);
    ASSERT_EQ(listedIds(filho), (QStringList { QStringLiteral("57"), QStringLiteral("58") }));
    // Checks that both dependant rows are listed and every one is read-only; the trace says which
    // stage failed.
    const auto expectNoInput = [this](const char *AWhen) {
        SCOPED_TRACE(AWhen);
        EXPECT_EQ(rows(filho).size(), 2);
        for (const TFrameBaseAdapterCadastro *row : rows(filho))
            EXPECT_TRUE(row->IsReadOnly()) << row->TagString.toStdString();
    };
    expectNoInput("before maximising");

    ASSERT_FALSE(filho->SpeedButtonMaximizar->isHidden()) << "the clerk can maximise the list";
    whileMaximised([&](QWidget *) {
        // Inside the container, a view and a Retornar make the list build its rows again, and
        // those new rows must also be read-only.
        rowOf(filho, 57)->SpeedButtonView->click();
        waitIdle();
        EXPECT_FALSE(filho->IsListTabActive());
        filho->SpeedButtonRetornar->click();
        waitIdle();
        EXPECT_TRUE(filho->IsListTabActive());
        expectNoInput("rebuilt while maximised");
        filho->SpeedButtonClose->click();
    });
    expectNoInput("given back");
}
