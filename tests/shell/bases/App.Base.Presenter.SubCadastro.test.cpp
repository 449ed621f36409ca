/*
 * Tests a child presenter whose rows live only in its in-memory table, using three levels of an
 * aggregate: members, and for each member its services and beneficiaries. The fixture gives each
 * presenter its own edit control and remove list. It also wires the member presenter to the other
 * two. Saving a member relinks the pending grandchild rows to it through ProcUpdateAfterSave, and
 * deleting a member walks both grandchild tables through deleteChildRecords. The tests cover
 * negative keys for new rows, relinking and filtering after saves, stored ids cascading into each
 * remove list, refusal when a list is missing, and failed saves that write nothing.
 */
#include "App.Base.Presenter.SubCadastro.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Edit.h"
#include "SysUtils.h"

#include <QWidget>

#include <gtest/gtest.h>

// Entity for every level of the aggregate. Its only own member, Nome, is what the single bound
// edit and the NOME column carry in these tests.
class TAgregadoItemEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TAgregadoItemEntity)
    QString Nome;
};
// Lists Nome after the members of TBaseEntity for Boost.Describe reflection.
BOOST_DESCRIBE_STRUCT(TAgregadoItemEntity, (TBaseEntity), (Nome))
ZUNTA_DEFINE_CLASS(TAgregadoItemEntity)

class TAgregadoItemService final : public TBaseService
{
public:
    // The service is identified by its class-name string. No test here sends a request through it.
    TAgregadoItemService()
        : TBaseService(QStringLiteral("TAgregadoItemService"))
    { }
};

// The rows of one child kind of an aggregate; a member of a contract additionally removes its
// services and beneficiaries with it.
class TAgregadoItemPresenter : public TBaseSubCadastroPresenter
{
public:
    // Takes the class name, so the service and beneficiary presenters can share this class while
    // being created under different names.
    explicit TAgregadoItemPresenter(const QString &AClassName)
        : TBaseSubCadastroPresenter(AClassName)
    { }

protected:
    // Calls the base first so its key columns (ID, ID_REGISTRO, ID_REGISTRO_FK, as the other
    // presenter test checks) come before NOME. The rows helper reads all four columns.
    void CreateFieldsDataSet() override
    {
        TBaseSubCadastroPresenter::CreateFieldsDataSet();
        DataSetInfo().AddField(QStringLiteral("NOME"), TFieldType::String, 100);
    }
    std::unique_ptr<TBaseEntity> CreateEntity() override
    {
        return std::make_unique<TAgregadoItemEntity>();
    }
    std::unique_ptr<TBaseService> CreateService() override
    {
        return std::make_unique<TAgregadoItemService>();
    }
};

// Adds two things to the item presenter. First, links to the grandchild presenters and their
// remove lists, which deleteChildRecords uses. Second, a switch that makes the after-link step of
// a save throw.
class TMembroAgregadoPresenter final : public TAgregadoItemPresenter
{
public:
    TMembroAgregadoPresenter()
        : TAgregadoItemPresenter(QStringLiteral("TMembroAgregadoPresenter"))
    { }

    // These four members are not owned and start out null. SetUp points them at fixture members.
    // deleteChildRecords dereferences Servicos and Beneficiarios without a check, so they must be
    // set before any Delete.
    TAgregadoItemPresenter *Servicos = nullptr;
    TAgregadoItemPresenter *Beneficiarios = nullptr;
    // These are the same lists the grandchild presenters were given. A cascade therefore records
    // ids exactly where the grandchild's own Delete would.
    QStringList *ListRemoveServico = nullptr;
    QStringList *ListRemoveBeneficiario = nullptr;
    // Nothing clears this flag once it is set. In the failed-save test, both saves made after
    // setting it throw.
    bool FailNextSave = false;

protected:
    // For the member row AId, removes each grandchild row linked to it, passing that grandchild's
    // remove list. The refusal test expects a null list here to make the whole Delete throw before
    // the member row or its id goes.
    void deleteChildRecords(std::int64_t AId) override
    {
        deleteRecordsRegistroFK(AId, Servicos->DataSetInfo(), ListRemoveServico);
        deleteRecordsRegistroFK(AId, Beneficiarios->DataSetInfo(), ListRemoveBeneficiario);
    }
    void afterUpdateInfoRegistroFK() override
    {
        // Throwing here makes the save fail. The failed-save test expects the member table to keep
        // no trace of that save and to keep its filter.
        if (FailNextSave)
            throw Exception(QStringLiteral("ERROR:Plano do membro não localizado."));
    }
};

namespace {

// Start of the message a refused removal raises. The specific reason follows after the CRLF.
const QString removeFailure = QStringLiteral("WARNING:Não foi possível remover os itens.\r\n");

// A contract being edited: its presenter's remove lists, the member child list and, per member,
// the services and beneficiaries, wired as the contract's windows wire them.
class SubCadastroAggregateTest : public ::testing::Test
{
protected:
    // The window is the Qt parent of the three edits and deletes them. Members are destroyed in
    // reverse order, so the presenters, which hold those edit pointers, go before the window does.
    QWidget window;
    TEdit *editMembro = new TEdit(&window, QStringLiteral("EditNome"));
    TEdit *editServico = new TEdit(&window, QStringLiteral("EditNome"));
    TEdit *editBeneficiario = new TEdit(&window, QStringLiteral("EditNome"));
    // Create runs the presenter's creation hooks (columns, entity, service, filter). The presenter
    // test records that order.
    std::unique_ptr<TMembroAgregadoPresenter> membros
        = TBasePresenter::Create<TMembroAgregadoPresenter>();
    std::unique_ptr<TAgregadoItemPresenter> servicos
        = TBasePresenter::Create<TAgregadoItemPresenter>(
            QStringLiteral("TServicoAgregadoPresenter"));
    std::unique_ptr<TAgregadoItemPresenter> beneficiarios
        = TBasePresenter::Create<TAgregadoItemPresenter>(
            QStringLiteral("TBeneficiarioAgregadoPresenter"));
    // Owned by the contract's presenter.
    QStringList listRemoveMembro;
    QStringList listRemoveServico;
    QStringList listRemoveBeneficiario;

    // Order matters. Controls and lists must be in place before any save or delete. The final
    // Clear(true, false) leaves each table open and empty, which loaded relies on before its first
    // Append.
    void SetUp() override
    {
        bind(*membros, editMembro);
        bind(*servicos, editServico);
        bind(*beneficiarios, editBeneficiario);
        membros->SetListRemove(&listRemoveMembro);
        servicos->SetListRemove(&listRemoveServico);
        beneficiarios->SetListRemove(&listRemoveBeneficiario);
        membros->Servicos = servicos.get();
        membros->Beneficiarios = beneficiarios.get();
        membros->ListRemoveServico = &listRemoveServico;
        membros->ListRemoveBeneficiario = &listRemoveBeneficiario;
        // The member window links the rows typed in its nested windows to the stored member.
        membros->ProcUpdateAfterSave = [this] {
            // Runs after each member save, with IdRegistro already holding that member's
            // ID_REGISTRO. Grandchild rows still at ID_REGISTRO_FK 0 take that key, and each
            // grandchild table is then filtered to it. For example, saving ANA gives -1, so COROA
            // and VELORIO go from 0 to -1 and the filter becomes "ID_REGISTRO_FK = -1".
            servicos->updateInfoRegistroFK(membros->IdRegistro);
            beneficiarios->updateInfoRegistroFK(membros->IdRegistro);
        };
        // Takes base pointers so one loop can clear all three presenters.
        for (TBasePresenter *presenter : std::initializer_list<TBasePresenter *> {
                 membros.get(), servicos.get(), beneficiarios.get() })
            presenter->Clear(true, false);
    }
    // The lambda keeps APresenter by reference. That is sound here because the presenter stores
    // the lambda itself and outlives every call.
    static void bind(TBasePresenter &APresenter, TEdit *AEdit)
    {
        APresenter.SetProcFillListControl([&APresenter, AEdit] {
            APresenter.ManagerControls().AddItemControl().SetControl(AEdit);
        });
    }
    // A new row typed into the child window and saved.
    static void save(TBasePresenter &APresenter, TEdit *AEdit, const QString &ANome)
    {
        // Starts a new row rather than editing the current one, so the Post appends with the next
        // negative ID_REGISTRO.
        APresenter.Clear(false, true);
        AEdit->setText(ANome);
        APresenter.Post();
    }
    // A row as the loaders bring it from the back end; its ID_REGISTRO.
    static std::int64_t loaded(TBasePresenter &APresenter,
                               std::int64_t AId,
                               std::int64_t AIdRegistroFK,
                               const QString &ANome)
    {
        // Writes straight into the table, bypassing the controls and the save hooks. ID is the
        // back-end id, and 0 marks a row never stored. ID_REGISTRO is not set here; the table
        // assigns it on Post (-1, -2, ... per table).
        TMemTable &table = APresenter.DataSetInfo();
        table.Append();
        table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AId);
        // A zero parent leaves the field unset. The rows helper then shows it as 0, just like a
        // row typed before its member existed.
        if (AIdRegistroFK != 0)
            table.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->SetAsLargeInt(AIdRegistroFK);
        table.FieldByName(QStringLiteral("NOME"))->SetAsString(ANome);
        table.Post();
        return table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    }
    // Every row as "NOME ID_REGISTRO>ID_REGISTRO_FK", whatever the table's filter.
    static QStringList rows(TBasePresenter &APresenter)
    {
        TMemTable &table = APresenter.DataSetInfo();
        // Saves the filter flag and restores it afterwards, so the helper sees hidden rows without
        // changing what the caller's table shows. The filter text is never touched.
        const bool filtered = table.Filtered();
        table.SetFiltered(false);
        QStringList result;
        for (table.First(); !table.Eof(); table.Next())
            result << QStringLiteral("%1 %2>%3")
                          .arg(table.FieldByName(QStringLiteral("NOME"))->AsString())
                          .arg(table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt())
                          .arg(table.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->AsLargeInt());
        table.SetFiltered(filtered);
        return result;
    }
    // Sets the text first and then turns filtering on.
    static void filter(TBasePresenter &APresenter, const QString &AFilter)
    {
        APresenter.DataSetInfo().SetFilter(AFilter);
        APresenter.DataSetInfo().SetFiltered(true);
    }
};

} // namespace

TEST_F(SubCadastroAggregateTest, GrandchildRowsFollowTheNewChildRowTheyWereTypedFor)
{
    // Services and a beneficiary are typed before any member exists, so they get keys -1, -2 and
    // -1 in their own tables, with parent 0.
    save(*servicos, editServico, QStringLiteral("COROA"));
    save(*servicos, editServico, QStringLiteral("VELORIO"));
    save(*beneficiarios, editBeneficiario, QStringLiteral("CARLA"));
    EXPECT_EQ(rows(*servicos), (QStringList { "COROA -1>0", "VELORIO -2>0" }));

    // The member's save runs ProcUpdateAfterSave. Both grandchild tables move from 0 to -1, and
    // the services table is filtered to member -1, which shows two rows.
    save(*membros, editMembro, QStringLiteral("ANA"));
    EXPECT_EQ(membros->IdRegistro, -1);
    EXPECT_EQ(rows(*servicos), (QStringList { "COROA -1>-1", "VELORIO -2>-1" }));
    EXPECT_EQ(rows(*beneficiarios), (QStringList { "CARLA -1>-1" }));
    EXPECT_EQ(servicos->DataSetInfo().Filter(), QStringLiteral("ID_REGISTRO_FK = -1"));
    EXPECT_EQ(servicos->DataSetInfo().RecordCount(), 2);

    // A service typed for a member that is then abandoned goes when the list is shown again.
    save(*servicos, editServico, QStringLiteral("TRASLADO"));
    // Drops TRASLADO, which still had parent 0. Its key -3 is not handed out again, so FLORES gets
    // -4. TRASLADO was never stored (ID 0), so the remove list stays empty.
    servicos->removeRecnoNotRgistroFK();
    save(*servicos, editServico, QStringLiteral("FLORES"));
    save(*membros, editMembro, QStringLiteral("BRUNO"));
    EXPECT_EQ(membros->IdRegistro, -2);
    EXPECT_EQ(rows(*servicos), (QStringList { "COROA -1>-1", "VELORIO -2>-1", "FLORES -4>-2" }));
    EXPECT_TRUE(listRemoveServico.isEmpty());

    // Saving the first member again edits its row in place; its services stay its own.
    membros->Edit(-1);
    editMembro->setText(QStringLiteral("ANA MARIA"));
    membros->Post();
    EXPECT_EQ(rows(*membros), (QStringList { "ANA MARIA -1>0", "BRUNO -2>0" }));
    EXPECT_EQ(rows(*servicos), (QStringList { "COROA -1>-1", "VELORIO -2>-1", "FLORES -4>-2" }));
    EXPECT_EQ(servicos->DataSetInfo().RecordCount(), 2);
}

TEST_F(SubCadastroAggregateTest, RemovingAMemberCascadesIntoEachGrandchildsOwnRemoveList)
{
    // Members get back-end ids 57 and 58 and table keys -1 and -2. The returned key, not the
    // back-end id, is what the grandchild rows point at and what Delete takes.
    const std::int64_t ana = loaded(*membros, 57, 0, QStringLiteral("ANA"));
    const std::int64_t bruno = loaded(*membros, 58, 0, QStringLiteral("BRUNO"));
    loaded(*servicos, 300, ana, QStringLiteral("COROA"));
    loaded(*servicos, 301, bruno, QStringLiteral("TRASLADO"));
    // VELORIO belongs to ANA but has ID 0, as if it were typed in this session. It must go without
    // being listed.
    loaded(*servicos, 0, ana, QStringLiteral("VELORIO"));
    loaded(*beneficiarios, 400, ana, QStringLiteral("CARLA"));
    loaded(*beneficiarios, 401, ana, QStringLiteral("DIEGO"));
    // The service list shows Bruno's services; the beneficiary list is not filtered.
    filter(*servicos, QStringLiteral("ID_REGISTRO_FK = %1").arg(bruno));
    // ANA is hidden by this filter. Delete must still find her row.
    filter(*membros, QStringLiteral("NOME like '%B%'"));
    bool filteredOnReload = false;
    membros->ProcReloadDados = [&] { filteredOnReload = membros->DataSetInfo().Filtered(); };

    // Expected trace. ANA's id 57 goes to the member list. Of her services, only 300 is listed and
    // VELORIO is dropped. Both of her beneficiaries are listed. Bruno's rows are untouched. Every
    // table keeps its filter text and flag, and the reload callback runs while the member filter
    // is still on.
    EXPECT_TRUE(membros->Delete(ana));

    EXPECT_EQ(listRemoveMembro, (QStringList { "57" }));
    EXPECT_EQ(listRemoveServico, (QStringList { "300" }));
    EXPECT_EQ(listRemoveBeneficiario, (QStringList { "400", "401" }));
    EXPECT_EQ(rows(*membros), (QStringList { QStringLiteral("BRUNO %1>0").arg(bruno) }));
    EXPECT_EQ(rows(*servicos), (QStringList { QStringLiteral("TRASLADO -2>%1").arg(bruno) }));
    EXPECT_TRUE(rows(*beneficiarios).isEmpty());
    EXPECT_EQ(servicos->DataSetInfo().Filter(), QStringLiteral("ID_REGISTRO_FK = %1").arg(bruno));
    EXPECT_TRUE(servicos->DataSetInfo().Filtered());
    EXPECT_FALSE(beneficiarios->DataSetInfo().Filtered());
    EXPECT_TRUE(filteredOnReload);
    EXPECT_EQ(membros->DataSetInfo().Filter(), QStringLiteral("NOME like '%B%'"));

    // A member added since the contract was opened leaves nothing behind.
    save(*membros, editMembro, QStringLiteral("BEATRIZ"));
    // BEATRIZ has ID 0, so deleting her adds nothing to the member list.
    EXPECT_TRUE(membros->Delete(membros->IdRegistro));
    EXPECT_EQ(listRemoveMembro, (QStringList { "57" }));
}

TEST_F(SubCadastroAggregateTest, WithoutARemoveListASavedRowIsRefusedBeforeAnythingGoes)
{
    const std::int64_t ana = loaded(*membros, 57, 0, QStringLiteral("ANA"));
    loaded(*servicos, 300, ana, QStringLiteral("COROA"));
    // With no list, deleting a stored member must raise the removal message before any row or id
    // moves.
    membros->SetListRemove(nullptr);
    try {
        membros->Delete(ana);
        FAIL() << "no failure";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(),
                  removeFailure + QStringLiteral("Lista de remoção não informada."));
    }
    EXPECT_EQ(rows(*membros).size(), 1);
    EXPECT_EQ(rows(*servicos).size(), 1);
    EXPECT_TRUE(listRemoveServico.isEmpty());

    // A grandchild table without its list refuses the same way, and the member stays.
    membros->SetListRemove(&listRemoveMembro);
    membros->ListRemoveServico = nullptr;
    EXPECT_THROW(membros->Delete(ana), Exception);
    EXPECT_EQ(rows(*membros).size(), 1);
    EXPECT_EQ(rows(*servicos).size(), 1);
    EXPECT_TRUE(listRemoveMembro.isEmpty());

    // New rows need no list.
    membros->SetListRemove(nullptr);
    save(*membros, editMembro, QStringLiteral("BRUNO"));
    EXPECT_TRUE(membros->Delete(membros->IdRegistro));
}

TEST_F(SubCadastroAggregateTest, AFailedSaveLeavesNoHalfWrittenRowAndKeepsTheFilter)
{
    int saves = 0;
    // Replaces SetUp's linking lambda, so this test only counts how many saves reached the
    // after-save step.
    membros->ProcUpdateAfterSave = [&] { ++saves; };
    save(*membros, editMembro, QStringLiteral("ANA"));
    filter(*membros, QStringLiteral("NOME like 'A%'"));
    membros->FailNextSave = true;

    // Both the new-row save and the in-place edit throw. Neither leaves a row, a change to ANA, an
    // after-save call or a dropped filter.
    EXPECT_THROW(save(*membros, editMembro, QStringLiteral("BRUNO")), Exception);
    membros->Edit(-1);
    editMembro->setText(QStringLiteral("ANA MARIA"));
    EXPECT_THROW(membros->Post(), Exception);

    EXPECT_EQ(rows(*membros), (QStringList { "ANA -1>0" }));
    EXPECT_TRUE(membros->DataSetInfo().Filtered());
    EXPECT_EQ(saves, 1);
}
