/*
 * Tests the system-list presenter against a fake back end, on top of the shared presenter contract
 * suite run for this type. Each test gets a fresh presenter and a FakeConnection built on its own
 * FakeBackend. `backend.on` sets a reply for a method and path, and `backend.last` reads back the
 * request the presenter actually sent. The tests check three things in turn: the in-memory table
 * layout and registrations, a filtered list read into rows, and a full read, save and delete cycle
 * with form controls bound to the entity.
 */
#include "App.Presenter.ListaSistema.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "CheckBox.h"
#include "Common.Entity.ListaSistema.h"
#include "Edit.h"
#include "RestRequest.h"

#include "support/FakeConnection.h"
#include "support/PresenterContract.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(ListaSistema, PresenterContract, TListaSistemaPresenter);

// The backend is declared before `fake` because members are built in declaration order, and `fake`
// takes a reference to `backend` when it is constructed.
class ListaSistemaPresenterTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    std::unique_ptr<TListaSistemaPresenter> presenter
        = TBasePresenter::Create<TListaSistemaPresenter>();

    // Walks the presenter's table from First until Eof and joins each record's CODIGO, DESCRICAO
    // and TIPO with '|', for example "M|MASCULINO|SEXO". It leaves the table cursor at the end.
    QStringList rowTexts()
    {
        QStringList rows;
        TMemTable &table = presenter->DataSetInfo();
        for (table.First(); !table.Eof(); table.Next())
            rows << table.FieldByName(QStringLiteral("CODIGO"))->AsString() + u'|'
                    + table.FieldByName(QStringLiteral("DESCRICAO"))->AsString() + u'|'
                    + table.FieldByName(QStringLiteral("TIPO"))->AsString();
        return rows;
    }
};

// Only fields 0 and 3 to 5 are named here. The three list columns must sit after the base columns,
// at indexes 3, 4 and 5.
TEST_F(ListaSistemaPresenterTest, TableHoldsCodeDescriptionAndTypeAfterTheBaseColumns)
{
    TMemTable &table = presenter->DataSetInfo();
    EXPECT_EQ(table.Name(), QStringLiteral("lista_sistema"));
    ASSERT_EQ(table.FieldCount(), 6);
    EXPECT_EQ(table.Fields(0)->FieldName(), QStringLiteral("ID"));
    const QStringList names = { "CODIGO", "DESCRICAO", "TIPO" };
    const int sizes[] = { 20, 100, 50 };
    for (int index = 0; index < 3; ++index) {
        // The index walks in step with `names` and `sizes`: index 0 is field 3, CODIGO, of size
        // 20, and index 2 is field 5, TIPO, of size 50.
        const TField *field = table.Fields(3 + index);
        EXPECT_EQ(field->FieldName(), names[index]);
        EXPECT_EQ(field->DataType(), TFieldType::String);
        EXPECT_EQ(field->Size(), sizes[index]);
    }
    EXPECT_EQ(presenter->Service()->ResourceName(), QStringLiteral("/lista-sistema"));
    EXPECT_NE(presenter->EntityAs<TListaSistemaEntity>(), nullptr);
    EXPECT_EQ(presenter->FilterClass(), nullptr);
    EXPECT_NE(TBasePresenter::CreatePresenter(QStringLiteral("TListaSistemaPresenter")), nullptr);
}

TEST_F(ListaSistemaPresenterTest, ListOfATypeSendsTheTypeAsFixedFilterAndNoBody)
{
    backend.on("GET",
               "/lista-sistema",
               FakeReply::json(R"({"total":2,"pages":1,"listHelper":[)"
                               R"({"id":1,"codigo":"M","descricao":"MASCULINO","tipo":"SEXO"},)"
                               R"({"id":2,"codigo":"F","descricao":"FEMININO","tipo":"SEXO"}]})"));
    // The list type goes out as the `fix-filter` parameter and the typed text as `search`. The
    // reply's two records come back as table rows in reply order.
    presenter->ValueFixFilter = QStringLiteral("SEXO");
    presenter->TextSearch = QStringLiteral("M");
    presenter->Paginate = { 0, 0, 0, 1, 100 };
    presenter->findByFilterToDataSet();

    const RecordedRequest get = *backend.last("GET", "/lista-sistema");
    EXPECT_EQ(get.param("fix-filter"), "SEXO");
    EXPECT_EQ(get.param("search"), "M");
    EXPECT_EQ(get.body, "");
    EXPECT_EQ(rowTexts(), (QStringList { "M|MASCULINO|SEXO", "F|FEMININO|SEXO" }));
}

TEST_F(ListaSistemaPresenterTest, ReadsSavesAndRemovesThroughTheSystemListResource)
{
    QWidget window;
    auto *editCodigo = new TEdit(&window, QStringLiteral("EditCodigo"));
    auto *editTipo = new TEdit(&window, QStringLiteral("EditTipo"));
    auto *checkBoxIsGeral = new TCheckBox(&window, QStringLiteral("CheckBoxIsGeral"));
    // Registers the three controls for the presenter's form binding. After Edit the test expects
    // EditCodigo to show the read codigo and CheckBoxIsGeral to be ticked from isGeral.
    presenter->SetProcFillListControl([&] {
        presenter->ManagerControls().AddItemControl().SetControl(editCodigo);
        presenter->ManagerControls().AddItemControl().SetControl(editTipo);
        presenter->ManagerControls().AddItemControl().SetControl(checkBoxIsGeral);
    });
    // The id 5000000000 is above 2147483647, so the read and the entity's Id must keep it without
    // 32-bit truncation.
    backend.on("GET",
               "/lista-sistema/5000000000",
               FakeReply::json(R"({"id":5000000000,"codigo":"01","descricao":"ÓBITO",)"
                               R"("tipo":"BAIXA_CONTRATO","isGeral":true})"));
    presenter->Edit(5000000000);
    const auto *read = presenter->EntityAs<TListaSistemaEntity>();
    EXPECT_EQ(read->Id, 5000000000);
    EXPECT_EQ(read->Descricao, QStringLiteral("ÓBITO"));
    EXPECT_TRUE(read->IsGeral);

    EXPECT_EQ(editCodigo->text(), QStringLiteral("01"));
    EXPECT_TRUE(checkBoxIsGeral->isChecked());

    editCodigo->setText(QStringLiteral("02"));
    checkBoxIsGeral->setChecked(false);
    editTipo->setText(QStringLiteral("SEXO"));
    // The POST reply's id, 77, is expected to land in the entity (checked below). That is the id
    // the delete then uses.
    backend.on("POST", "/lista-sistema", FakeReply::json(R"({"id":77,"codigo":"02"})"));
    presenter->Post();
    const QJsonObject body
        = QJsonDocument::fromJson(
              QByteArray::fromStdString(backend.last("POST", "/lista-sistema")->body))
              .object();
    EXPECT_EQ(body.value("codigo").toString(), QStringLiteral("02"));
    EXPECT_EQ(body.value("tipo").toString(), QStringLiteral("SEXO"));
    EXPECT_EQ(body.value("isGeral"), QJsonValue(false)) << "an unticked box still sends false";
    EXPECT_EQ(presenter->Entity()->Id, 77);

    // A delete goes out with the ids in a `listHelper` array body and the entity class name in the
    // `name_class` header. The 204 empty reply counts as success.
    backend.on("DELETE", "/lista-sistema", FakeReply::empty(204));
    EXPECT_TRUE(presenter->Delete(77));
    const RecordedRequest removal = *backend.last("DELETE", "/lista-sistema");
    EXPECT_EQ(removal.body, R"({"listHelper":[77]})");
    EXPECT_EQ(removal.header("name_class"), "TListaSistemaEntity");
}

} // namespace
