/*
 * Checks that an aggregate presenter declaring one child list through Child carries that list
 * through a record's whole life in the shell. The list is loaded with the record, shown as its own
 * menu group and edited in the child window. It is sent in the complex POST together with its
 * removals, and emptied for a new record. The entity, DTO and post types declare their reflected
 * members here. The presenter and the two windows are built on the base classes. The fixture
 * drives them against a fake backend with canned replies, waiting for idle between steps.
 */
#include "App.Base.Presenter.Aggregate.h"

#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Service.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "ChildListTestPresenter.h"
#include "ShellWindows.h"
#include "support/WaitIdle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// The smallest aggregate: a record with one child list, declared once by its presenter and once
// by its window, and wired by nothing else.
class TAgregadoTesteEntity : public TBaseEntity
{
    ZUNTA_CLASS(TAgregadoTesteEntity)
    QString Nome;
};
// Nome is listed for reflection; the save test reads it back from the POST body under the key
// "nome".
BOOST_DESCRIBE_STRUCT(TAgregadoTesteEntity, (TBaseEntity), (Nome))
ZUNTA_DEFINE_CLASS(TAgregadoTesteEntity)

class TAgregadoTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TAgregadoTesteDto)
    QString Nome;
};
BOOST_DESCRIBE_STRUCT(TAgregadoTesteDto, (TBaseDto), (Nome))
ZUNTA_DEFINE_CLASS(TAgregadoTesteDto)

class TItemAgregadoTesteEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TItemAgregadoTesteEntity)
    QString Nome;
};
BOOST_DESCRIBE_STRUCT(TItemAgregadoTesteEntity, (TBaseEntity), (Nome))
ZUNTA_DEFINE_CLASS(TItemAgregadoTesteEntity)

class TItemAgregadoTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TItemAgregadoTesteDto)
    QString Nome;
};
BOOST_DESCRIBE_STRUCT(TItemAgregadoTesteDto, (TBaseDto), (Nome))
ZUNTA_DEFINE_CLASS(TItemAgregadoTesteDto)

class TAgregadoTesteComplexPost final : public TAgregadoTesteEntity
{
    ZUNTA_CLASS(TAgregadoTesteComplexPost)
    std::unique_ptr<TObjectList<TItemAgregadoTesteEntity>> Itens
        = std::make_unique<TObjectList<TItemAgregadoTesteEntity>>();
    // Ids of child rows removed since the last save; the test expects [72] after row 72 is
    // removed, and an empty list on the next save.
    std::unique_ptr<TListInt64> RemoveItens = std::make_unique<TListInt64>();
};
// Itens and RemoveItens are reflected beside the inherited Nome; the test reads each of them under
// "itens" and "removeItens" as an object holding a "listHelper" array.
BOOST_DESCRIBE_STRUCT(TAgregadoTesteComplexPost, (TAgregadoTesteEntity), (Itens, RemoveItens))
ZUNTA_DEFINE_CLASS(TAgregadoTesteComplexPost)

namespace {

class TAgregadoTesteService final : public TBaseService
{
public:
    TAgregadoTesteService()
        : TBaseService(QStringLiteral("TAgregadoTesteService"))
    { }
};

using TItemAgregadoTestePresenter
    = TChildListTestPresenter<TItemAgregadoTesteEntity, TItemAgregadoTesteDto>;

class TAgregadoTestePresenter final : public TAggregatePresenterOf<TAgregadoTesteComplexPost,
                                                                   TAgregadoTesteDto,
                                                                   TAgregadoTesteService>
{
public:
    // One list column, NOME, with width 100.
    TAgregadoTestePresenter()
        : TAggregatePresenterOf(QStringLiteral("TAgregadoTestePresenter"), { { "NOME", 100 } })
    {
        using P = TAgregadoTesteComplexPost;
        // Binds the child presenter type to ListRemoveItem and to the post's Itens and RemoveItens
        // members. Going by the tests, removals gather in ListRemoveItem until a save sends them
        // as RemoveItens, and the list is then emptied.
        Child<TItemAgregadoTestePresenter>(ListRemoveItem, &P::Itens, &P::RemoveItens);
    }

    // Child ids as strings: {"71"} after row 71 is removed, and empty again after a save or
    // executeNovo.
    QStringList ListRemoveItem;
};

class TFormItemAgregadoTeste final : public TFormBaseSubCadastro
{
public:
    explicit TFormItemAgregadoTeste(QWidget *AParent = nullptr)
        : TFormBaseSubCadastro(QStringLiteral("TFormItemAgregadoTeste"), AParent)
    {
        EditNome = new TEdit(VertScrollBoxControls->content(), QStringLiteral("EditNome"));
    }

    TEdit *EditNome;

protected:
    void SetInfoPresenter() override
    {
        // The child presenter is created by name with its service name and a NOME column, before
        // the base SetInfoPresenter runs.
        SetPresenter(TBasePresenter::Create<TItemAgregadoTestePresenter>(
            QStringLiteral("TItemAgregadoTestePresenter"),
            QStringLiteral("TItemAgregadoTesteService"),
            QStringList { QStringLiteral("NOME") }));
        TFormBaseSubCadastro::SetInfoPresenter();
    }
    void fillListControl() override
    {
        TFormBaseSubCadastro::fillListControl();
        // The base registers its controls first; EditNome is added after them and carries the new
        // item's name in the test.
        FPresenter->ManagerControls().AddItemControl().SetControl(EditNome);
    }
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override
    {
        // Each data row becomes an adapter frame inside VertScrollBoxDados; the fixture reads
        // these frames' TagString as row ids.
        AFrame = new TFrameBaseAdapterCadastro(VertScrollBoxDados);
        TFormBaseSubCadastro::fillFrameItem(ADataSet, AFrame);
    }
};

// The window says only which child it has: no connector, no frame list, no group, no clearing.
class TFormAgregadoTeste final : public TFormBaseCadastro
{
public:
    explicit TFormAgregadoTeste(QWidget *AParent = nullptr)
        : TFormBaseCadastro(QStringLiteral("TFormAgregadoTeste"), AParent)
    {
        EditNome = new TEdit(VertScrollBoxControls->content(), QStringLiteral("EditNome"));
    }

    TEdit *EditNome;
    TFormItemAgregadoTeste *FormItem = nullptr;

    TAgregadoTestePresenter &presenter() const
    {
        // The cast relies on FPresenter being the TAgregadoTestePresenter that SetInfoPresenter
        // set.
        return *static_cast<TAgregadoTestePresenter *>(FPresenter.get());
    }

protected:
    void FormCreate() override
    {
        // The child form is added under "Itens" before the base FormCreate runs; the test sees it
        // as a second menu group titled "ITENS".
        FormItem = AddChildForm<TFormItemAgregadoTeste>(QStringLiteral("Itens"));
        TFormBaseCadastro::FormCreate();
    }
    void SetInfoPresenter() override
    {
        SetPresenter(TBasePresenter::Create<TAgregadoTestePresenter>());
        TFormBaseCadastro::SetInfoPresenter();
    }
    void fillListControl() override
    {
        TFormBaseCadastro::fillListControl();
        FPresenter->ManagerControls().AddItemControl().SetControl(EditNome);
    }
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override
    {
        AFrame = new TFrameBaseAdapterCadastro(VertScrollBoxDados);
        TFormBaseCadastro::fillFrameItem(ADataSet, AFrame);
    }
    void changeListMenuGrupo() override
    {
        // Only the record's own group is declared here, yet the test expects two groups: the
        // second one comes from the child form.
        AddMenuGrupo(QStringLiteral("Informações Iniciais"),
                     VertScrollBoxControls,
                     EditNome,
                     nullptr,
                     nullptr,
                     false);
    }
};

// The value passed to dialogs.answerQuestion before a remove click, so that the removal prompt
// gets this answer.
constexpr int kYes = 6;

class AggregatePresenterTest : public ShellWindowsTest
{
protected:
    void SetUp() override
    {
        // Both stubs reply with record 7 named CASA, so a save reads back the same record it sent.
        login(1);
        form.reset(TFormBase::Create<TFormAgregadoTeste>());
        backend.on("GET", "/agregado-teste/7", FakeReply::json(R"({"id":7,"nome":"CASA"})"));
        backend.on("POST", "/agregado-teste/complex", FakeReply::json(R"({"id":7,"nome":"CASA"})"));
    }
    void TearDown() override
    {
        // Lets queued work finish before the form is destroyed and the base tears the shell down.
        waitIdle();
        form.reset();
        ShellWindowsTest::TearDown();
    }

    void openRecord(const char *AItems)
    {
        // The children stub must exist before executeEditar, because the child list is loaded
        // together with record 7.
        backend.on("GET", "/item-agregado-teste", FakeReply::json(AItems));
        form->SetIdRegistro(7);
        form->executeEditar(nullptr);
        waitIdle();
    }
    QStringList listedItems() const
    {
        QStringList ids;
        // Only direct child frames are counted; the ids are sorted so that frame order does not
        // affect the comparison.
        for (const TFrameBaseAdapterCadastro *row :
             form->FormItem->VertScrollBoxDados->content()
                 ->findChildren<TFrameBaseAdapterCadastro *>(QString(), Qt::FindDirectChildrenOnly))
            ids << row->TagString;
        ids.sort();
        return ids;
    }
    TFrameBaseAdapterCadastro *itemRow(const QString &AId) const
    {
        for (TFrameBaseAdapterCadastro *row :
             form->FormItem->VertScrollBoxDados->content()
                 ->findChildren<TFrameBaseAdapterCadastro *>(QString(), Qt::FindDirectChildrenOnly))
            if (row->TagString == AId)
                return row;
        // Gives nullptr when no frame carries that id.
        return nullptr;
    }
    QJsonObject save()
    {
        // Clicks save, waits, then parses the body of the last complex POST. With no such request
        // it returns an empty object.
        form->SpeedButtonSalvar->click();
        waitIdle();
        const auto request = backend.last("POST", "/agregado-teste/complex");
        return request ? QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object()
                       : QJsonObject();
    }
    static QJsonArray listOf(const QJsonObject &ABody, const char *AMember)
    {
        // A missing member gives an empty object in Qt and so an empty array, which lets the tests
        // check that nothing was sent.
        return ABody.value(QLatin1String(AMember)).toObject().value("listHelper").toArray();
    }
    static QStringList names(const QJsonArray &ARows)
    {
        QStringList result;
        for (const QJsonValue &row : ARows)
            result << row.toObject().value("nome").toString();
        return result;
    }

    std::unique_ptr<TFormAgregadoTeste> form;
};

TEST_F(AggregatePresenterTest, ADeclaredChildIsLoadedShownSavedRemovedAndClearedWithItsParent)
{
    // Record 7 opens with children 71 MESA and 72 SOFA.
    openRecord(R"({"total":2,"pages":1,"listHelper":[{"id":71,"nome":"MESA"},)"
               R"({"id":72,"nome":"SOFA"}]})");
    EXPECT_EQ(listedItems(), (QStringList { "71", "72" })) << "loaded with the record";
    // One group for the record's own controls and one for the child form.
    ASSERT_EQ(form->ListMenuGrupo().size(), 2u);
    form->ListMenuGrupo()[1]->Click();
    EXPECT_EQ(form->FormItem->LabelTitleForm->text(), QStringLiteral("ITENS"))
        << "shown as a group";

    dialogs.answerQuestion(kYes);
    // Removes row 72 after the confirmation answer is queued, then adds CAMA through the child
    // window.
    itemRow(QStringLiteral("72"))->SpeedButtonRemove->click();
    form->FormItem->SpeedButtonNovo->click();
    form->FormItem->EditNome->setText(QStringLiteral("CAMA"));
    form->FormItem->SpeedButtonSalvar->click();

    // The save reads the record back: the next list no longer holds the removed row.
    backend.on("GET",
               "/item-agregado-teste",
               FakeReply::json(R"({"total":2,"pages":1,"listHelper":[{"id":71,"nome":"MESA"},)"
                               R"({"id":73,"nome":"CAMA"}]})"));
    const QJsonObject body = save();
    EXPECT_EQ(body.value("nome").toString(), QStringLiteral("CASA"));
    EXPECT_EQ(names(listOf(body, "itens")), (QStringList { "MESA", "CAMA" }));
    // The removal goes out once as RemoveItens, while the itens list already leaves SOFA out.
    EXPECT_EQ(listOf(body, "removeItens"), QJsonArray { 72 });

    // After the save, the frames match the reloaded reply and the pending removals have been
    // cleared.
    EXPECT_EQ(listedItems(), (QStringList { "71", "73" })) << "cleared, then read again";
    EXPECT_TRUE(form->presenter().ListRemoveItem.isEmpty());
    const QJsonObject again = save();
    EXPECT_EQ(names(listOf(again, "itens")), (QStringList { "MESA", "CAMA" }));
    EXPECT_TRUE(listOf(again, "removeItens").isEmpty()) << "a removal is sent once";
}

TEST_F(AggregatePresenterTest, ANewRecordStartsWithAnEmptyChildList)
{
    openRecord(R"({"total":1,"pages":1,"listHelper":[{"id":71,"nome":"MESA"}]})");
    ASSERT_EQ(listedItems(), QStringList { "71" });
    form->ListMenuGrupo()[1]->Click();
    dialogs.answerQuestion(kYes);
    itemRow(QStringLiteral("71"))->SpeedButtonRemove->click();
    // The removal is held in the presenter until a save or a new record.
    ASSERT_EQ(form->presenter().ListRemoveItem, QStringList { "71" });

    // Starting a new record empties the frames, the child table and the pending removals together.
    form->executeNovo(nullptr);
    EXPECT_TRUE(listedItems().isEmpty());
    EXPECT_EQ(form->FormItem->PresenterSubCadastro()->AllRecordCount(), 0);
    EXPECT_TRUE(form->presenter().ListRemoveItem.isEmpty());
}

} // namespace
