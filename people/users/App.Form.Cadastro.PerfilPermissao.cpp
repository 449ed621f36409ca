/*
 * Runs the permission-profile window: a name field plus a hidden "Permissões" group that lists
 * every system window as a row of eight flags. FormCreate builds the row list over a
 * TFormularioPerfilPermissaoPresenter and reads the top menus for the filter combo once the window
 * opens. Each tab change reloads the rows for the profile in EditID. Row clicks change flags in
 * that presenter's table, and a toggle, clear, mark-all or search rebuilds the rows from that
 * table. afterClearForm points the profile presenter at that table and at FListFormularioRemove,
 * where the ids of cleared stored rows collect.
 */
#include "App.Form.Cadastro.PerfilPermissao.h"

#include "App.Adapter.Frame.FormularioPerfilPermissao.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Presenter.MenuSistema.h"
#include "App.Presenter.FormularioPerfilPermissao.h"
#include "Common.Dto.MenuSistema.h"
#include "Common.Lib.Utils.h"

#include "ComboBox.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include <QScrollBar>

#include <memory>
#include <optional>

ZUNTA_REGISTER_FORM(TFormCadastroPerfilPermissao)

namespace {

// The key code compared in EditPesquisarFormularioKeyDown.
constexpr int kKeyEnter = 13;

} // namespace

TFormCadastroPerfilPermissao::TFormCadastroPerfilPermissao(QWidget *AParent)
    : TFormOf(
        QStringLiteral("TFormCadastroPerfilPermissao"), QStringLiteral("Nome do Perfil"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Perfils de Permissionamentos do Sistema"));

    // The "Permissões" group: kept out of sight until its group button shows it.
    LayoutFormularioPerfilPermissao
        = new TLayout(LayoutControls, QStringLiteral("LayoutFormularioPerfilPermissao"));
    LayoutFormularioPerfilPermissao->setVisible(false);
    VertScrollBoxFormularioPerfilPermissao = new TVertScrollBox(
        LayoutFormularioPerfilPermissao, QStringLiteral("VertScrollBoxFormularioPerfilPermissao"));
    VertScrollBoxFormularioPerfilPermissao->setAlign(TAlignLayout::Client);
    auto *background = new TLayout(VertScrollBoxFormularioPerfilPermissao->content(),
                                   QStringLiteral("LayoutFormularioBackground"));
    background->setAlign(TAlignLayout::Client);
    auto *filtros = new TLayout(background, QStringLiteral("LayoutFiltrosFormulario"));
    filtros->setAlign(TAlignLayout::Top);
    filtros->setHeight(66);
    const TPlacement filtro(filtros, 18, 30);
    Label4 = filtro.Caption(QStringLiteral("Label4"), 8, 8, QStringLiteral("Menu Superior"));
    filtro.Control(ComboBoxMenuSuperior, u"MenuSuperior", 8, 26, 220);
    filtro.Field(LabelPesquisarFormulario,
                 EditPesquisarFormulario,
                 u"PesquisarFormulario",
                 240,
                 8,
                 360,
                 QStringLiteral("Formulário"));
    EditPesquisarFormulario->setCharCase(TEditCharCase::UpperCase);
    SearchEditButtonFormulario = EditPesquisarFormulario->addButton(
        TEditButtonKind::Search, QStringLiteral("SearchEditButtonFormulario"));
    ClearEditButtonFormulario = EditPesquisarFormulario->addButton(
        TEditButtonKind::Clear, QStringLiteral("ClearEditButtonFormulario"));
    ButtonMarcarTodas = new TSpeedButton(filtros, QStringLiteral("ButtonMarcarTodas"));
    ButtonMarcarTodas->setText(QStringLiteral("Marcar Todas"));
    ButtonMarcarTodas->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ButtonMarcarTodas->setGeometry(612, 26, 120, 30);
    VertScrollBoxDadosFormulario
        = new TVertScrollBox(background, QStringLiteral("VertScrollBoxDadosFormulario"));
    VertScrollBoxDadosFormulario->setAlign(TAlignLayout::Client);

    ComboBoxMenuSuperior->OnChange
        = [this](QObject *Sender) { ComboBoxMenuSuperiorChange(Sender); };
    EditPesquisarFormulario->OnChangeTracking
        = [this](QObject *Sender) { EditPesquisarFormularioChangeTracking(Sender); };
    EditPesquisarFormulario->OnKeyDown
        = [this](QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) {
              EditPesquisarFormularioKeyDown(Sender, Key, KeyChar, Shift);
          };
    SearchEditButtonFormulario->OnClick
        = [this](QObject *Sender) { SearchEditButtonFormularioClick(Sender); };
    ClearEditButtonFormulario->OnClick
        = [this](QObject *Sender) { ClearEditButtonFormularioClick(Sender); };
    ButtonMarcarTodas->OnClick = [this](QObject *Sender) { ButtonMarcarTodasClick(Sender); };
}

TFormCadastroPerfilPermissao::~TFormCadastroPerfilPermissao() = default;

void TFormCadastroPerfilPermissao::FormCreate()
{
    TFormBaseCadastro::FormCreate();
    // Created before the list, so that SetPresenter below receives it.
    FFormularioPresenter = TBasePresenter::Create<TFormularioPerfilPermissaoPresenter>();
    FFrameListFormulario = std::make_unique<TFrameList>();
    FFrameListFormulario->SetVertScroll(VertScrollBoxDadosFormulario);
    FFrameListFormulario->SetPresenter(FFormularioPresenter);
    FFrameListFormulario->SetProcFillFrameItem(
        [this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
            fillFrameItemFormulario(ADataSet, AFrame);
        });
    FFrameListFormulario->SetIsFillIds(true);

    ComboBoxMenuSuperior->clear();
    FMenus.clear();
    ComboBoxMenuSuperior->addItem(QStringLiteral("SELECIONE"));
    // Index 0 stays "SELECIONE"; SearchEditButtonFormularioClick treats it as no menu filter.
    ComboBoxMenuSuperior->setItemIndex(0);
    // The top menus are read once the window shows.
    std::shared_ptr<TMenuSistemaPresenter> presenter
        = TBasePresenter::Create<TMenuSistemaPresenter>();
    // Shared by Read and Apply, so the list Read fills is still there when Apply runs; an empty
    // optional means nothing was read.
    auto menus = std::make_shared<std::optional<TObjectList<TMenuSistemaDto>>>();
    TOpeningStep leitura;
    // The presenter is captured by value, so it lives on after FormCreate returns until the read
    // ends.
    leitura.Read = [presenter, menus] { *menus = presenter->getMenuSuperior(); };
    leitura.Apply = [this, menus](std::exception_ptr AFailure) {
        if (AFailure) {
            // Told, and the choice is left off: offering "SELECIONE" alone would pass for a
            // system without top menus. The windows are still listed and searched by name.
            ComboBoxMenuSuperior->setEnabled(false);
            TDravikHandleException::Handle(AFailure);
            return;
        }
        // Nothing read leaves "SELECIONE" as the only choice.
        if (!*menus)
            return;
        for (auto &menu : **menus) {
            // Each item carries the menu's Id, which is read back as the filter in
            // SearchEditButtonFormularioClick.
            ComboBoxMenuSuperior->addItem(menu->MenuSuperior, QVariant::fromValue(menu->Id));
            // Kept in FMenus, which was cleared above, so the menus stay with the form.
            FMenus.push_back(std::move(menu));
        }
        // Back to "SELECIONE", so no menu filter is on at first.
        ComboBoxMenuSuperior->setItemIndex(0);
    };
    ReadOnOpening(std::move(leitura));
}

void TFormCadastroPerfilPermissao::SetInfoPresenter()
{
    // Set before the base setup runs, since the profile is posted together with its window flags.
    SetIsComplexPost(true);
    SetPresenter(TBasePresenter::Create<TPerfilPermissaoPresenter>());
    TFormBaseCadastro::SetInfoPresenter();
}

void TFormCadastroPerfilPermissao::changeListMenuGrupo()
{
    TFormBaseCadastro::changeListMenuGrupo();
    // The profile name and the permission rows form the window's two menu groups.
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditDescricao);
    AddMenuGrupo(QStringLiteral("Permissões"),
                 VertScrollBoxFormularioPerfilPermissao,
                 EditPesquisarFormulario);
}

void TFormCadastroPerfilPermissao::fillTopText()
{
    TFormBaseCadastro::fillTopText();
    LabelTopText->setText(EditDescricao->text());
}

void TFormCadastroPerfilPermissao::afterChangeTab()
{
    TFormBaseCadastro::afterChangeTab();
    // Skipped before FormCreate has built the list; otherwise the rows are read again for the
    // current profile.
    if (FFrameListFormulario)
        reloadFormularios();
}

void TFormCadastroPerfilPermissao::afterClearForm()
{
    TFormBaseCadastro::afterClearForm();
    // Before FormCreate there is no flag presenter and no row list, so nothing below can run.
    if (!FFormularioPresenter)
        return;
    ComboBoxMenuSuperior->setItemIndex(0);
    EditPesquisarFormulario->clear();
    // An empty filter, so the next rebuild shows every row again.
    FFormularioPresenter->SetFiltersDataSet(QString());
    auto &presenter = static_cast<TPerfilPermissaoPresenter &>(*FPresenter);
    // The profile presenter takes the flag table and the remove ids from here. Both belong to
    // objects the form keeps, so the pointers stay valid while the form lives.
    presenter.SetDataSetFormulario(&FFormularioPresenter->DataSetInfo());
    presenter.SetListRemoveFormulario(&FListFormularioRemove);
    FFrameListFormulario->ClearList();
}

void TFormCadastroPerfilPermissao::reloadFormularios()
{
    // Removals belong to the profile being loaded, so ids collected before are dropped.
    FListFormularioRemove.clear();
    FFrameListFormulario->ClearList();
    // Read for the profile it was asked for: a read of the profile before may still be on its
    // worker.
    const std::int64_t idPerfil = TUtils::StrEmptyToInt64(EditID->text());
    // The callback stamps the presenter with the id captured above, rather than reading EditID
    // whenever the read runs.
    FFrameListFormulario->fillDados(
        FIsFillForm,
        TTypePosition::tpTop,
        nullptr,
        !IsViewForm(),
        true,
        true,
        QString(),
        [idPerfil](TBasePresenter &APresenter) { APresenter.IdPrincipal = idPerfil; });
}

void TFormCadastroPerfilPermissao::rebuildFormularios()
{
    // The scroll position is saved so the rebuilt list opens where the person was.
    const int position = VertScrollBoxDadosFormulario->viewportPositionY();
    FFrameListFormulario->InitialFillDados();
    TMemTable &table = FFormularioPresenter->DataSetInfo();
    // With no search text the presenter puts its own filter on the table.
    FFormularioPresenter->TextSearch.clear();
    FFormularioPresenter->SearchFilter();
    // An inactive or empty table, such as a filter matching no window, leaves the list empty;
    // CompleteFillDados still finishes the fill.
    if (table.Active() && table.RecordCount() > 0)
        FFrameListFormulario->SetDataSetToFrame(!IsViewForm());
    FFrameListFormulario->CompleteFillDados(TTypePosition::tpCurrentPosition, nullptr);
    // Restores the saved position; QScrollBar clamps it if fewer rows remain.
    VertScrollBoxDadosFormulario->verticalScrollBar()->setValue(position);
}

void TFormCadastroPerfilPermissao::fillFrameItemFormulario(TMemTable &ADataSet,
                                                           TFrameBaseAdapter *&AFrame)
{
    auto *frame = TFrameBaseAdapter::New<TFormularioPerfilPermissaoFrameAdapter>(
        VertScrollBoxDadosFormulario, ADataSet);
    // A box change writes that row's eight flags to the presenter at once, with no rebuild.
    frame->ProcCheckboxClick = [this](TFrameBaseAdapter *AItem) { alterarFormulario(AItem); };
    // The edit button toggles the row's flags, and the remove button clears them.
    frame->ProcEdit = [this](TFrameBaseAdapter *AItem) { inverterFormulario(AItem); };
    frame->ProcRemove = [this](TFrameBaseAdapter *AItem) { removerFormulario(AItem); };
    AFrame = frame;
}

void TFormCadastroPerfilPermissao::alterarFormulario(TFrameBaseAdapter *AFrame)
{
    auto *frame = static_cast<TFormularioPerfilPermissaoFrameAdapter *>(AFrame);
    // Flags come in CheckBoxes order, the order of the presenter's FlagColumns.
    FFormularioPresenter->SetFlags(frame->IdFormulario(), frame->Flags());
}

void TFormCadastroPerfilPermissao::inverterFormulario(TFrameBaseAdapter *AFrame)
{
    auto *frame = static_cast<TFormularioPerfilPermissaoFrameAdapter *>(AFrame);
    FFormularioPresenter->ToggleFlags(frame->IdFormulario());
    // Rebuilt because the flags changed in the table, not in the boxes.
    rebuildFormularios();
}

void TFormCadastroPerfilPermissao::removerFormulario(TFrameBaseAdapter *AFrame)
{
    auto *frame = static_cast<TFormularioPerfilPermissaoFrameAdapter *>(AFrame);
    const std::int64_t stored = FFormularioPresenter->ClearRow(frame->IdFormulario());
    // ClearRow returns the stored row's id. For example, 57 appends "57" for the post, while a row
    // never stored returns 0 or less and adds nothing.
    if (stored > 0)
        FListFormularioRemove << QString::number(stored);
    rebuildFormularios();
}

void TFormCadastroPerfilPermissao::ButtonMarcarTodasClick(QObject *Sender)
{
    (void)Sender;
    // A profile only shown changes no flag.
    if (IsReadOnly())
        return;
    // Every window of the profile: those still being read are waited for.
    AwaitListReads();
    // Sets the flags on the table's rows; the rebuild then shows them.
    FFormularioPresenter->MarcarTodas();
    rebuildFormularios();
}

void TFormCadastroPerfilPermissao::SearchEditButtonFormularioClick(QObject *Sender)
{
    (void)Sender;
    const int index = ComboBoxMenuSuperior->itemIndex();
    // Index 0 is "SELECIONE" and gives 0, meaning no menu; index 2 gives the Id stored with the
    // second menu added.
    const std::int64_t idMenuSuperior
        = index > 0 ? ComboBoxMenuSuperior->itemData(index).toLongLong() : 0;
    // The menu id and search text become the table's filter, and the rows are then rebuilt from
    // the table already held.
    FFormularioPresenter->SetFiltersDataSet(TFormularioPerfilPermissaoPresenter::FilterText(
        idMenuSuperior, EditPesquisarFormulario->text()));
    rebuildFormularios();
}

void TFormCadastroPerfilPermissao::EditPesquisarFormularioKeyDown(QObject *Sender,
                                                                  int &Key,
                                                                  QChar &KeyChar,
                                                                  Qt::KeyboardModifiers Shift)
{
    (void)KeyChar;
    (void)Shift;
    // Enter runs the same search as the search button.
    if (Key == kKeyEnter)
        SearchEditButtonFormularioClick(Sender);
}

void TFormCadastroPerfilPermissao::ComboBoxMenuSuperiorChange(QObject *Sender)
{
    (void)Sender;
    // A changed filter input empties the list until a search runs with it.
    FFrameListFormulario->ClearList();
}

void TFormCadastroPerfilPermissao::EditPesquisarFormularioChangeTracking(QObject *Sender)
{
    (void)Sender;
    // Typing empties the list; rows come back on the next search.
    FFrameListFormulario->ClearList();
}

void TFormCadastroPerfilPermissao::ClearEditButtonFormularioClick(QObject *Sender)
{
    (void)Sender;
    // Clearing the text empties the list too; rows come back on the next search.
    FFrameListFormulario->ClearList();
    EditPesquisarFormulario->clear();
}
