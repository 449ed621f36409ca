/*
 * Drives a small main registration window (TFormCadastroTeste) and its one in-memory child window
 * (TFormFilhoTeste) against a fake back end and scripted dialogs. The tests cover search paging,
 * the permission check on save, the unsaved-record question on Retornar, lookup mode, duplicate
 * child registration, the order in which a child and its parent are validated, group stepping, and
 * the window's state after a reload under a row menu and a wait. SetUp logs in as user 1 and
 * builds a fresh window for each test. TearDown lets pending work finish with waitIdle before
 * freeing the window. Messages are compared as the dialog helper records them: a kind prefix
 * joined to the text.
 */
#include "App.Base.Form.Cadastro.h"

#include "App.Base.Adapter.Cadastro.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.ListaSistema.h"
#include "Common.Lib.Utils.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "App.Lib.Button.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"

#include "ShellWindows.h"
#include "support/HeldReply.h"
#include "support/MenuPrintChoice.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The exact text recorded when an operation is refused for lack of permission; both the plain test
// and the parameterised save test look for it.
const QString kMetodoCadastroPermissionWarning
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");
// Recorded when Retornar leaves a record that was typed but not saved; the answer scripted for it
// decides between discarding and saving.
const QString kQuestionSave
    = QStringLiteral("QUESTION:Você não salvou o cadastro. Confirma salvar?");
// Answers fed to dialogs.answerQuestion: with Yes, Retornar saves before it leaves; with No, it
// leaves without posting, as ReturnWithUnsavedRecordAsksToSave shows.
constexpr int kMetodoCadastroYes = 6;
constexpr int kMetodoCadastroNo = 7;

// A child registration window kept in memory by its parent: one required field.
class TFormFilhoTeste final : public TFormBaseMetodoCadastro
{
public:
    // The edit is parented to the controls scroll box's content, so the form owns it and frees it.
    explicit TFormFilhoTeste(QWidget *AParent = nullptr)
        : TFormBaseMetodoCadastro(QStringLiteral("TFormFilhoTeste"), AParent)
    {
        setWindowTitle(QStringLiteral("Filho"));
        EditDescricao
            = new TEdit(VertScrollBoxControls->content(), QStringLiteral("EditDescricao"));
    }

    TEdit *EditDescricao;
    // Counts executeNovo calls; the group test expects exactly 1 after stepping onto the child's
    // group while its table is empty.
    int Novos = 0;

    // Opens a blank child record: it leaves view mode, clears the fields, then switches to tab 1,
    // which the tests read as the record tab (IsListTabActive turns false).
    void executeNovo(QObject *) override
    {
        ++Novos;
        SetIsViewForm(false);
        clearForm(true);
        changeTab(1);
    }
    // No-ops: this child never reads or lists anything from the back end in these tests.
    void executeEditar(QObject *) override { }
    void executeRemover(QObject *) override { }
    void executeVisualizar(QObject *) override { }
    void fillCadastroOfBuscarRegistro(bool, QObject *) override { }
    void reloadDados() override { }

protected:
    // IsSubForm is set before the base FormCreate runs, so the base builds the window as a sub
    // form from the start.
    void FormCreate() override
    {
        SetIsSubForm(true);
        TFormBaseMetodoCadastro::FormCreate();
    }
    void SetInfoPresenter() override
    {
        // The presenter must be installed before the base call, which works on FPresenter.
        SetPresenter(TBasePresenter::Create<TListaSistemaPresenter>());
        TFormBaseMetodoCadastro::SetInfoPresenter();
    }
    void fillListControl() override
    {
        // Base controls first, then the description, marked required: a touched but blank
        // description fails the parent's save with a message naming "Descrição".
        TFormBaseMetodoCadastro::fillListControl();
        TItemControl &item = FPresenter->ManagerControls().AddItemControl();
        item.TitleControl = QStringLiteral("Descrição");
        item.SetControl(EditDescricao);
        item.IsRequired = true;
    }
};

// A small main registration window over the system lists, with one child window as a group.
class TFormCadastroTeste final : public TFormBaseCadastro
{
public:
    explicit TFormCadastroTeste(QWidget *AParent = nullptr)
        : TFormBaseCadastro(QStringLiteral("TFormCadastroTeste"), AParent)
    {
        setWindowTitle(QStringLiteral("Lista Teste"));
        EditCodigo = new TEdit(VertScrollBoxControls->content(), QStringLiteral("EditCodigo"));
        EditTipo = new TEdit(VertScrollBoxControls->content(), QStringLiteral("EditTipo"));
    }

    TEdit *EditCodigo;
    TEdit *EditTipo;
    // Null until FormCreate creates it; the groups and the child registration depend on it.
    TFormFilhoTeste *Filho = nullptr;
    // Counts fillTopText calls: 0 while the initial group is shown, 1 after stepping to the child
    // group.
    int TopTexts = 0;

    using TFormBaseMetodoCadastro::AddMenuGrupo;

protected:
    void FormCreate() override
    {
        // The child is created and registered before the base FormCreate, because the two groups,
        // present right after creation, refer to it. This registration is the first, so a second
        // one in the tests is a duplicate.
        Filho = TFormBase::Create<TFormFilhoTeste>(this);
        RegisterSubCadastro(Filho);
        TFormBaseCadastro::FormCreate();
    }
    void SetInfoPresenter() override
    {
        SetPresenter(TBasePresenter::Create<TListaSistemaPresenter>());
        TFormBaseCadastro::SetInfoPresenter();
    }
    void fillListControl() override
    {
        TFormBaseCadastro::fillListControl();
        FPresenter->ManagerControls().AddItemControl().SetControl(EditCodigo);
        FPresenter->ManagerControls().AddItemControl().SetControl(EditTipo);
    }
    // Each listed row gets a cadastro frame parented to VertScrollBoxDados, so the tests count
    // rows by searching that box's children.
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override
    {
        AFrame = new TFrameBaseAdapterCadastro(VertScrollBoxDados);
        TFormBaseCadastro::fillFrameItem(ADataSet, AFrame);
    }
    void changeListMenuGrupo() override
    {
        // Group 0 covers the controls area, starting at EditCodigo. Group 1 hosts the child, whose
        // title label then reads "FILHOS".
        AddMenuGrupo(QStringLiteral("Informações Iniciais"),
                     VertScrollBoxControls,
                     EditCodigo,
                     nullptr,
                     nullptr,
                     false);
        AddSubCadastro(QStringLiteral("Filhos"), Filho, nullptr, false, true);
    }
    // Records each call instead of building a summary text.
    void fillTopText() override { ++TopTexts; }
};

// One search reply: 250 records over 3 pages, with a single row listed. The pager shows it as
// "0001/0003" and "0000000250", padded to 4 and 10 digits.
const char *const kMetodoCadastroPage = R"({"total":250,"pages":3,"listHelper":[)"
                                        R"({"id":1,"codigo":"A","descricao":"UM","tipo":"T"}]})";

class FormMetodoCadastroTest : public ShellWindowsTest
{
protected:
    void SetUp() override
    {
        login(1); // the administrator: every permission
        form.reset(TFormBase::Create<TFormCadastroTeste>());
        // Counts close requests, so the lookup test can check that a save in lookup mode closes
        // the window exactly once.
        form->ProcCloseForm = [this] { ++closed; };
    }
    void TearDown() override
    {
        // Pending replies and queued events run while the window still exists, before it is freed.
        waitIdle();
        form.reset();
        ShellWindowsTest::TearDown();
    }
    // Opens record 5 for editing and waits for it.
    void openExisting()
    {
        // The reply is registered before executeEditar, so the load it starts finds an answer;
        // waitIdle then lets the fields fill.
        backend.on(
            "GET", "/lista-sistema/5", FakeReply::json(R"({"id":5,"codigo":"C","tipo":"T"})"));
        form->SetIdRegistro(5);
        form->executeEditar(nullptr);
        waitIdle();
        ASSERT_FALSE(form->IsListTabActive());
        ASSERT_EQ(form->EditID->text(), QStringLiteral("5"));
    }
    bool recordTabActive() const
    {
        // True when the record (editing) tab is shown rather than the list.
        return form->TabControlCadastro->activeTab() == form->TabItemEdicao;
    }

    std::unique_ptr<TFormCadastroTeste> form;
    int closed = 0;
};

TEST_F(FormMetodoCadastroTest, SearchAsksPageOneOfAHundredAndPagingStopsAtTheEnds)
{
    backend.on("GET", "/lista-sistema", FakeReply::json(kMetodoCadastroPage));
    // A stale page 7 shows that a new search always restarts at page 1 and asks 100 rows per page.
    form->Paginate.Page = 7;
    form->EditPesquisar->setText(QStringLiteral("UM"));
    form->SearchEditButtonPesquisar->click();
    waitIdle();
    auto request = *backend.last("GET", "/lista-sistema");
    EXPECT_EQ(request.param("page"), "1");
    EXPECT_EQ(request.param("limit"), "100");
    EXPECT_EQ(request.param("search"), "UM");
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0001/0003"));
    EXPECT_EQ(form->LabelQuantidadeRegistros->text(), QStringLiteral("0000000250"));
    EXPECT_TRUE(form->RectangleControlPage->isVisibleTo(form.get()));
    EXPECT_FALSE(form->SpeedButtonPrior->isEnabled());
    EXPECT_TRUE(form->SpeedButtonNext->isEnabled());
    EXPECT_EQ(form->VertScrollBoxDados->findChildren<TFrameBaseAdapterCadastro *>().size(), 1);

    // Prior on page 1 asks for page 1 again instead of page 0.
    form->SpeedButtonPriorClick(nullptr);
    waitIdle();
    EXPECT_EQ(backend.last("GET", "/lista-sistema")->param("page"), "1") << "not below page 1";

    form->SpeedButtonLast->click();
    waitIdle();
    EXPECT_EQ(backend.last("GET", "/lista-sistema")->param("page"), "3");
    // Next on the last page asks for page 3 again, and the pager disables Next and Last.
    form->SpeedButtonNextClick(nullptr);
    waitIdle();
    EXPECT_EQ(backend.last("GET", "/lista-sistema")->param("page"), "3")
        << "stays on the last page";
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0003/0003"));
    EXPECT_FALSE(form->SpeedButtonNext->isEnabled());
    EXPECT_FALSE(form->SpeedButtonLast->isEnabled());

    // Typing removes the listed rows and does not search.
    const std::size_t searches = backend.count("GET", "/lista-sistema");
    // Changing the search text clears the listed rows at once; only the search button sends a
    // request.
    form->EditPesquisar->setText(QStringLiteral("U"));
    EXPECT_TRUE(form->VertScrollBoxDados->findChildren<TFrameBaseAdapterCadastro *>().isEmpty());
    EXPECT_EQ(backend.count("GET", "/lista-sistema"), searches);
}

TEST_F(FormMetodoCadastroTest, UserWithoutInsertAndEditPermissionCannotSave)
{
    form->SpeedButtonNovo->click();
    ASSERT_TRUE(recordTabActive());
    // Both flags are cleared after Novo has opened the record, so only the save itself is checked.
    form->FPermissionInserir = false;
    form->FPermissionEditar = false;
    form->EditCodigo->setText(QStringLiteral("X"));
    form->SpeedButtonSalvar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kMetodoCadastroPermissionWarning });
    EXPECT_EQ(backend.count("POST", "/lista-sistema"), 0u);
}

// Saving asks the permission of the operation itself: insert to create, edit to change.
struct PermissionCase
{
    const char *name;
    bool inserir;
    bool editar;
    bool existing;
    bool posts;
};

// Lets gtest print a failing row by its name instead of its raw bytes.
void PrintTo(const PermissionCase &row, std::ostream *out)
{
    *out << row.name;
}

class SavePermissionTest : public FormMetodoCadastroTest,
                           public ::testing::WithParamInterface<PermissionCase>
{
};

TEST_P(SavePermissionTest, SaveNeedsThePermissionOfItsOperation)
{
    const PermissionCase &row = GetParam();
    if (row.existing)
        openExisting();
    else
        form->SpeedButtonNovo->click();
    // Flags are set after opening, so opening never needs them; only the save's operation decides.
    // A new record needs inserir and an existing one needs editar.
    form->FPermissionInserir = row.inserir;
    form->FPermissionEditar = row.editar;
    form->EditCodigo->setText(QStringLiteral("X"));
    backend.on("POST", "/lista-sistema", FakeReply::json(R"({"id":5,"codigo":"X"})"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(backend.count("POST", "/lista-sistema"), row.posts ? 1u : 0u);
    EXPECT_EQ(dialogs.messageTexts().contains(kMetodoCadastroPermissionWarning), !row.posts);
}

// Each row gives name, inserir, editar, existing, posts. For example, "ExistingWithInsertOnly"
// opens record 5 with only insert allowed: nothing is posted and the warning shows.
const PermissionCase kPermissionCases[] = {
    { "NewWithInsertOnly", true, false, false, true },
    { "NewWithEditOnly", false, true, false, false },
    { "ExistingWithEditOnly", false, true, true, true },
    { "ExistingWithInsertOnly", true, false, true, false },
    { "ExistingWithNeither", false, false, true, false },
};

// Instances are named after each row's name field.
INSTANTIATE_TEST_SUITE_P(Cases,
                         SavePermissionTest,
                         ::testing::ValuesIn(kPermissionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormMetodoCadastroTest, ReturnWithUnsavedRecordAsksToSave)
{
    form->SpeedButtonNovo->click();
    form->EditCodigo->setText(QStringLiteral("X"));
    // Answer No: the window returns to the list without posting, and the question is the only
    // message.
    dialogs.answerQuestion(kMetodoCadastroNo);
    form->SpeedButtonRetornar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kQuestionSave });
    EXPECT_TRUE(form->IsListTabActive());
    EXPECT_EQ(backend.count("POST", "/lista-sistema"), 0u);

    form->SpeedButtonNovo->click();
    form->EditCodigo->setText(QStringLiteral("Y"));
    backend.on("POST", "/lista-sistema", FakeReply::json(R"({"id":8,"codigo":"Y"})"));
    // Clears the first round's messages, so the comparison below sees only the question and the
    // success of the second round.
    dialogs.clearMessages();
    dialogs.answerQuestion(kMetodoCadastroYes);
    form->SpeedButtonRetornar->click();
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { kQuestionSave, QStringLiteral("SUCCESSOperação realizada com sucesso.") }));
    EXPECT_EQ(backend.count("POST", "/lista-sistema"), 1u);
    // After a Retornar that saves, the window opens a fresh blank record instead of the list.
    EXPECT_TRUE(recordTabActive()) << "a blank new record follows the save";
    EXPECT_TRUE(form->EditCodigo->text().isEmpty());
}

TEST_F(FormMetodoCadastroTest, LookupModeHandsTheNewIdToTheLookupAndCloses)
{
    // The lookup edit is parented to a local widget, so it is freed at the end of the test.
    QWidget owner;
    auto *editLookup = new TEdit(&owner, QStringLiteral("EditLista"));
    TItemControl lookup;
    lookup.SetControl(editLookup);

    // In lookup mode with an empty lookup control, the window opens a blank record and hides
    // Retornar.
    form->SetItemControlPesquisa(&lookup);
    ASSERT_TRUE(recordTabActive()) << "a lookup without id opens a blank record";
    EXPECT_FALSE(form->SpeedButtonRetornar->isVisibleTo(form.get()));
    form->EditCodigo->setText(QStringLiteral("N"));
    backend.on("POST", "/lista-sistema", FakeReply::json(R"({"id":91,"codigo":"N"})"));
    form->SpeedButtonSalvar->click();
    EXPECT_EQ(backend.count("POST", "/lista-sistema"), 1u);
    // The id from the save reply (91) is written into the lookup control, and the window asks to
    // close.
    EXPECT_EQ(editLookup->text(), QStringLiteral("91"));
    EXPECT_EQ(closed, 1);
    // Drops the window's pointer to the local lookup before that lookup goes out of scope; the
    // window itself lives on until TearDown.
    form->SetItemControlPesquisa(nullptr);
}

TEST_F(FormMetodoCadastroTest, LookupFromDisabledControlOpensTheRecordReadOnly)
{
    QWidget owner;
    auto *editLookup = new TEdit(&owner, QStringLiteral("EditLista"));
    TItemControl lookup;
    lookup.SetControl(editLookup);
    // A lookup holding id 5 but disabled opens record 5 to view only: fields disabled, Editar
    // shown, Salvar hidden.
    editLookup->setText(QStringLiteral("5"));
    editLookup->setEnabled(false);
    backend.on("GET", "/lista-sistema/5", FakeReply::json(R"({"id":5,"codigo":"C"})"));
    form->SetItemControlPesquisa(&lookup);
    waitIdle();
    EXPECT_TRUE(recordTabActive());
    EXPECT_TRUE(form->IsViewForm());
    EXPECT_EQ(form->EditCodigo->text(), QStringLiteral("C"));
    EXPECT_FALSE(form->EditCodigo->isEnabled());
    EXPECT_TRUE(form->SpeedButtonEditar->isVisibleTo(form.get()));
    EXPECT_FALSE(form->SpeedButtonSalvar->isVisibleTo(form.get()));
    form->SetItemControlPesquisa(nullptr);
}

TEST_F(FormMetodoCadastroTest, RegisteringTheSameChildTwiceShowsAnErrorAndKeepsTheList)
{
    // The child was registered in FormCreate, so this second call is a duplicate. It raises an
    // error naming the form class and leaves the list at one entry.
    form->RegisterSubCadastro(form->Filho);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("ERROR:Já existe o formulário TFormFilhoTeste inserido "
                                           "na lista. Reveja a implementação.") });
    EXPECT_EQ(form->ListSubCadastros().size(), 1u);
    EXPECT_TRUE(form->Filho->IsRegisteredSubForm());
}

TEST_F(FormMetodoCadastroTest, ChildOnItsRecordTabIsSavedFirstAndItsFailureCarriesItsTitle)
{
    form->SpeedButtonNovo->click();
    form->EditCodigo->setText(QStringLiteral("X"));
    // A child left on its list tab is not saved: the parent posts.
    backend.on("POST", "/lista-sistema", FakeReply::json(R"({"id":9,"codigo":"X"})"));
    // The child still sits on its list tab, so it is not saved and the parent posts.
    form->SpeedButtonSalvar->click();
    EXPECT_EQ(backend.count("POST", "/lista-sistema"), 1u);

    dialogs.clearMessages();
    form->SpeedButtonNovo->click();
    form->Filho->executeNovo(nullptr);
    // Touched, though still no description: an untouched blank row would be passed by.
    form->Filho->EditDescricao->setText(QStringLiteral("   "));
    form->SpeedButtonSalvar->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The failure is reported under the child group's title, and the parent's save stops before
    // its POST.
    EXPECT_EQ(dialogs.lastMessage().TitleForm, QStringLiteral("FILHOS"));
    EXPECT_TRUE(dialogs.messageTexts().front().contains(QStringLiteral("Descrição")));
    EXPECT_EQ(backend.count("POST", "/lista-sistema"), 1u) << "the parent's save stopped";
}

// A row menu's action (closing a service order) searches the list again under its wait, while
// the side menu still holds the main area; the list answers after both have gone. The window is
// usable afterwards: it takes typing, and its close button and footer are back.
TEST_F(FormMetodoCadastroTest, AReloadUnderARowMenuAndAWaitLeavesTheWindowUsable)
{
    // Builds the main shell; the window under test is then opened docked in it.
    principal();
    auto *docked = TFormBase::Create<TFormCadastroTeste>();
    TApplicationZunta::GetInstance().OpenFormAssigned(std::unique_ptr<TFormBaseView>(docked));
    // The list reply is held back until page.release(), so the load is still pending while the
    // menu and the wait close.
    HeldReply page(backend, "GET", "/lista-sistema", FakeReply::json(kMetodoCadastroPage));
    TFormMenuPrint::New()
        .TitleMenu(QStringLiteral("Linha"))
        .AddButton(QStringLiteral("Fechar"),
                   [this, docked](QObject *) {
                       // The wait container is shown and the search is started from inside the
                       // button's action, while the side menu still covers the main area.
                       const std::unique_ptr<TFormContainer> wait = TFormContainer::New();
                       wait->Execute();
                       docked->SearchEditButtonPesquisarClick(nullptr);
                       // The load has begun while the side menu still lies over the main area.
                       EXPECT_TRUE(
                           waitFor([this] { return backend.count("GET", "/lista-sistema") == 1; }));
                   })
        .SetCloseAfterClick(true)
        .Execute();
    TFormMenuPrint *menu = openMenuPrint();
    ASSERT_NE(menu, nullptr);
    // Clicks "Fechar" with a real mouse press at the centre of its rectangle. Realigning its
    // window first gives the rectangle its real geometry.
    for (TSimpleButton *button : menu->Buttons())
        if (button->Text() == QStringLiteral("Fechar")) {
            RealignAll(button->Layout()->window());
            clickAt(button->Rectangle(), button->Rectangle()->rect().center());
        }
    // Runs the deferred deletions, so the closed menu is truly gone before the check.
    FlushDeletes();
    ASSERT_EQ(openMenuPrint(), nullptr);
    // The reply arrives only after the menu and the wait are both gone; the one listed row,
    // typing, the close button and the footer must all work afterwards.
    page.release();
    waitIdle();

    EXPECT_EQ(docked->VertScrollBoxDados->findChildren<TFrameBaseAdapterCadastro *>().size(), 1);
    typeText(docked->EditPesquisar, QStringLiteral("UM"));
    EXPECT_EQ(docked->EditPesquisar->text(), QStringLiteral("UM"));
    EXPECT_TRUE(docked->SpeedButtonClose->isEnabled());
    EXPECT_TRUE(docked->RectangleFooter->isVisibleTo(docked->RectanglePrincipal));
}

TEST_F(FormMetodoCadastroTest, GroupsStepThroughEnabledGroupsAndOpenAnEmptyChildAtOnce)
{
    const auto &groups = form->ListMenuGrupo();
    // The two groups from changeListMenuGrupo; the initial-information group starts active, so
    // Prior is hidden and Next is shown.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(form->ActiveMenuGrupo(), groups[0].get());
    EXPECT_EQ(form->Filho->LabelTitleForm->text(), QStringLiteral("FILHOS"));
    form->SpeedButtonNovo->click();
    EXPECT_FALSE(form->SpeedButtonPriorPageEdicao->isVisibleTo(form.get()));
    EXPECT_TRUE(form->SpeedButtonNextPageEdicao->isVisibleTo(form.get()));
    EXPECT_EQ(form->TopTexts, 0) << "the initial-information group has no summary";

    // Gives the child an open but empty table. Stepping onto its group then calls executeNovo once
    // and shows the child's record tab.
    form->Filho->Presenter()->DataSetInfo().CreateDataSet();
    form->SpeedButtonNextPageEdicao->click();
    EXPECT_EQ(form->ActiveMenuGrupo(), groups[1].get());
    EXPECT_EQ(form->TopTexts, 1);
    EXPECT_EQ(form->Filho->Novos, 1) << "an empty child list opens a blank child record";
    EXPECT_FALSE(form->Filho->IsListTabActive());
    EXPECT_TRUE(form->SpeedButtonPriorPageEdicao->isVisibleTo(form.get()));

    // With group 0 disabled, Prior from group 1 finds no enabled group before it and stays on
    // group 1.
    groups[0]->SetEnabled(false);
    form->SpeedButtonPriorPageEdicaoClick(nullptr);
    EXPECT_EQ(form->ActiveMenuGrupo(), groups[1].get()) << "a disabled group is skipped";
}

} // namespace
