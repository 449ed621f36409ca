#include "App.Base.Form.MetodoCadastro.h"

#include "App.Base.Adapter.Cadastro.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ImageList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Paginate.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"

#include "Align.h"
#include "AniIndicator.h"
#include "Common.Lib.Utils.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "TabControl.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

// The failure being handled, told as a child window's: its title leads the message.
[[noreturn]] void rethrowTitled(const QString &ATitle)
{
    throw Exception(QStringLiteral("<Form:") + ATitle + u'>'
                    + TDravikHandleException::MessageOf(std::current_exception()));
}

const QString kMetodoCadastroMessagePermission
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");
const QString kMessageNotFound = QStringLiteral("WARNING:Informações não localizadas.");
const QString kMessageSaveOutcomeUnknown
    = QStringLiteral("WARNING:O servidor não respondeu a tempo e não se sabe se o registro foi "
                     "gravado.");
const QString kMessageNewRecordOutcomeUnknown = kMessageSaveOutcomeUnknown
    + QStringLiteral("\r\nPesquise o registro antes de salvar novamente, para não gravá-lo duas "
                     "vezes.");
const QString kQuestionSaveNewRecordAgain
    = QStringLiteral("QUESTION:Não se sabe se este registro já foi gravado na tentativa anterior: "
                     "salvo de novo, pode ficar gravado duas vezes. Deseja salvar mesmo assim?");
const QString kQuestionDiscard = QStringLiteral(
    "QUESTION:Após a confirmação, as informações preenchidas serão perdidas.\r\nDeseja continuar?");
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
constexpr int kKeyEnter = 13;

TLabel *footerLabel(TLabel *ALabel)
{
    ALabel->setAlign(TAlignLayout::Left);
    ALabel->setAutoSize(true);
    return ALabel;
}

TSpeedButton *newEdicaoButton(QWidget *AParent, const QString &AName, int AImage)
{
    auto *button = new TSpeedButton(AParent, AName);
    button->setSize(40, 40);
    button->setAlign(TAlignLayout::Left);
    button->setImages(&TDataModuleImageList::Instance().ImageListCadastro);
    button->setImageIndex(AImage);
    return button;
}

} // namespace

TFormBaseMetodoCadastro::TFormBaseMetodoCadastro(const QString &AClassName, QWidget *AParent)
    : TFormBaseView(AClassName, AParent)
{
    m_formBox = VertScrollBoxForm;
    TabControlCadastro = new TTabControl(LayoutControlsForm, QStringLiteral("TabControlCadastro"));
    TabControlCadastro->setAlign(TAlignLayout::Client);

    // --- List tab ---
    TabItemPesquisa = new TTabItem(TabControlCadastro, QStringLiteral("TabItemPesquisa"));
    TabItemPesquisa->setText(QStringLiteral("Pesquisa"));
    ToolBarPesquisa = new TToolBar(TabItemPesquisa, QStringLiteral("ToolBarPesquisa"));
    ToolBarPesquisa->setHeight(40);
    SpeedButtonNovo = new TSpeedButton(ToolBarPesquisa, QStringLiteral("SpeedButtonNovo"));
    SpeedButtonNovo->setSize(40, 40);
    SpeedButtonNovo->setAlign(TAlignLayout::Right);
    SpeedButtonNovo->setStyleLookup(QStringLiteral("addtoolbutton"));
    SpeedButtonNovo->OnClick = [this](QObject *Sender) {
        // A child list's "+" stays at hand while one of its rows is typed: that row is left for
        // a blank one only on the person's word. (A window's own "+" shows with its list only.)
        // A new row refused anyway is refused without the question.
        if (FIsSubForm && FPermissionInserir && !IsReadOnly() && hasUnsavedInput()
            && !confirmDiscard())
            return;
        SpeedButtonNovoClick(Sender);
    };
    EditPesquisar = new TEdit(ToolBarPesquisa, QStringLiteral("EditPesquisar"));
    EditPesquisar->setAlign(TAlignLayout::Client);
    EditPesquisar->setCharCase(TEditCharCase::UpperCase);
    EditPesquisar->OnChangeTracking
        = [this](QObject *Sender) { EditPesquisarChangeTracking(Sender); };
    EditPesquisar->OnKeyDown
        = [this](QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) {
              EditPesquisarKeyDown(Sender, Key, KeyChar, Shift);
          };
    SearchEditButtonPesquisar = EditPesquisar->addButton(
        TEditButtonKind::Search, QStringLiteral("SearchEditButtonPesquisar"));
    SearchEditButtonPesquisar->OnClick
        = [this](QObject *Sender) { SearchEditButtonPesquisarClick(Sender); };
    ClearEditButtonPesquisar = EditPesquisar->addButton(TEditButtonKind::Clear,
                                                        QStringLiteral("ClearEditButtonPesquisar"));
    ClearEditButtonPesquisar->OnClick
        = [this](QObject *Sender) { ClearEditButtonPesquisarClick(Sender); };

    RectangleFooter = new TRectangle(TabItemPesquisa, QStringLiteral("RectangleFooter"));
    RectangleFooter->setHeight(30);
    RectangleFooter->setAlign(TAlignLayout::Bottom);
    RectangleFooter->setStrokeColor(TAlphaColors::Null);
    // The counters clear of the window's border line.
    SetPadding(RectangleFooter, QMargins(8, 0, 8, 0));
    using TPageButton = TPaginateControl::TPageButton;
    using TPageLabel = TPaginateControl::TPageLabel;
    Label1 = footerLabel(FPaginateControl.NewLabel(TPageLabel::CaptionTotal, RectangleFooter));
    LabelQuantidadeRegistros
        = footerLabel(FPaginateControl.NewLabel(TPageLabel::Total, RectangleFooter));
    RectangleControlPage = new TRectangle(RectangleFooter, QStringLiteral("RectangleControlPage"));
    RectangleControlPage->setWidth(445);
    RectangleControlPage->setAlign(TAlignLayout::Right);
    RectangleControlPage->setStrokeColor(TAlphaColors::Null);
    SpeedButtonFirst = FPaginateControl.NewButton(
        TPageButton::First, RectangleControlPage, TAlignLayout::Left, [this](QObject *Sender) {
            SpeedButtonFirstClick(Sender);
        });
    SpeedButtonPrior = FPaginateControl.NewButton(
        TPageButton::Prior, RectangleControlPage, TAlignLayout::Left, [this](QObject *Sender) {
            SpeedButtonPriorClick(Sender);
        });
    Label2 = footerLabel(FPaginateControl.NewLabel(TPageLabel::CaptionPage, RectangleControlPage));
    LabelPaginacao = footerLabel(FPaginateControl.NewLabel(TPageLabel::Page, RectangleControlPage));
    SpeedButtonNext = FPaginateControl.NewButton(
        TPageButton::Next, RectangleControlPage, TAlignLayout::Left, [this](QObject *Sender) {
            SpeedButtonNextClick(Sender);
        });
    SpeedButtonLast = FPaginateControl.NewButton(
        TPageButton::Last, RectangleControlPage, TAlignLayout::Left, [this](QObject *Sender) {
            SpeedButtonLastClick(Sender);
        });
    Label3
        = footerLabel(FPaginateControl.NewLabel(TPageLabel::CaptionListed, RectangleControlPage));
    LabelRegistrosListados
        = footerLabel(FPaginateControl.NewLabel(TPageLabel::Listed, RectangleControlPage));

    RectangleBackgroundPesquisa
        = new TRectangle(TabItemPesquisa, QStringLiteral("RectangleBackgroundPesquisa"));
    RectangleBackgroundPesquisa->setAlign(TAlignLayout::Client);
    RectangleBackgroundPesquisa->setStrokeColor(TAlphaColors::Null);
    VertScrollBoxDados
        = new TVertScrollBox(RectangleBackgroundPesquisa, QStringLiteral("VertScrollBoxDados"));
    VertScrollBoxDados->setAlign(TAlignLayout::Client);

    // --- Record tab ---
    TabItemEdicao = new TTabItem(TabControlCadastro, QStringLiteral("TabItemEdicao"));
    TabItemEdicao->setText(QStringLiteral("Edição"));
    m_recordTab = TabItemEdicao;
    // Marked from the start: a box of a window with no mark would take the mode of the one it
    // is shown in.
    markRowsMode();
    ToolBarEdicao = new TToolBar(TabItemEdicao, QStringLiteral("ToolBarEdicao"));
    SpeedButtonRetornar = newEdicaoButton(ToolBarEdicao, QStringLiteral("SpeedButtonRetornar"), 3);
    SpeedButtonRetornar->OnClick = [this](QObject *Sender) { SpeedButtonRetornarClick(Sender); };
    SpeedButtonSalvar = newEdicaoButton(ToolBarEdicao, QStringLiteral("SpeedButtonSalvar"), 1);
    SpeedButtonSalvar->OnClick = [this](QObject *Sender) { SpeedButtonSalvarClick(Sender); };
    SpeedButtonNovoEdicao
        = newEdicaoButton(ToolBarEdicao, QStringLiteral("SpeedButtonNovoEdicao"), 2);
    SpeedButtonNovoEdicao->setStyleLookup(QStringLiteral("additembutton"));
    SpeedButtonNovoEdicao->OnClick
        = [this](QObject *Sender) { SpeedButtonNovoEdicaoClick(Sender); };
    SpeedButtonEditar = newEdicaoButton(ToolBarEdicao, QStringLiteral("SpeedButtonEditar"), 0);
    SpeedButtonEditar->setStyleLookup(QStringLiteral("composetoolbutton"));
    SpeedButtonEditar->OnClick = [this](QObject *Sender) { SpeedButtonEditarClick(Sender); };
    // A record not saved is not closed without the question.
    SpeedButtonClose->OnClick = [this](QObject *Sender) { SpeedButtonCloseClick(Sender); };

    LayoutEdicao = new TLayout(TabItemEdicao, QStringLiteral("LayoutEdicao"));
    LayoutEdicao->setAlign(TAlignLayout::Client);
    LayoutGrupos = new TLayout(LayoutEdicao, QStringLiteral("LayoutGrupos"));
    LayoutGrupos->setWidth(210);
    LayoutGrupos->setAlign(TAlignLayout::Left);
    Line1 = new TLine(LayoutGrupos, QStringLiteral("Line1"));
    Line1->setWidth(1);
    Line1->setAlign(TAlignLayout::Right);
    Line1->setLineType(TLineType::Left);
    Layout4 = new TLayout(LayoutGrupos, QStringLiteral("Layout4"));
    Layout4->setHeight(40);
    Layout4->setAlign(TAlignLayout::Bottom);
    SpeedButtonPriorPageEdicao
        = new TSpeedButton(Layout4, QStringLiteral("SpeedButtonPriorPageEdicao"));
    SpeedButtonPriorPageEdicao->setSize(40, 40);
    SpeedButtonPriorPageEdicao->setAlign(TAlignLayout::Left);
    SpeedButtonPriorPageEdicao->setStyleLookup(QStringLiteral("priortoolbutton"));
    SpeedButtonPriorPageEdicao->OnClick
        = [this](QObject *Sender) { SpeedButtonPriorPageEdicaoClick(Sender); };
    SpeedButtonNextPageEdicao
        = new TSpeedButton(Layout4, QStringLiteral("SpeedButtonNextPageEdicao"));
    SpeedButtonNextPageEdicao->setSize(40, 40);
    SpeedButtonNextPageEdicao->setAlign(TAlignLayout::Right);
    SpeedButtonNextPageEdicao->setStyleLookup(QStringLiteral("nexttoolbutton"));
    SpeedButtonNextPageEdicao->OnClick
        = [this](QObject *Sender) { SpeedButtonNextPageEdicaoClick(Sender); };
    VertScrollBoxGrupos = new TVertScrollBox(LayoutGrupos, QStringLiteral("VertScrollBoxGrupos"));
    VertScrollBoxGrupos->setAlign(TAlignLayout::Client);

    LayoutControls = new TLayout(LayoutEdicao, QStringLiteral("LayoutControls"));
    LayoutControls->setAlign(TAlignLayout::Client);
    LayoutTopEdicao = new TLayout(LayoutControls, QStringLiteral("LayoutTopEdicao"));
    LayoutTopEdicao->setHeight(30);
    LayoutTopEdicao->setAlign(TAlignLayout::Top);
    RectangleTopEdicao = new TRectangle(LayoutTopEdicao, QStringLiteral("RectangleTopEdicao"));
    RectangleTopEdicao->setAlign(TAlignLayout::Client);
    RectangleTopEdicao->setFillColor(TAlphaColors::White);
    RectangleTopEdicao->setStrokeColor(TAlphaColors::Null);
    RectangleTopEdicao->setEnabled(false);
    LayoutInformacoesSuperiorDireito
        = new TLayout(RectangleTopEdicao, QStringLiteral("LayoutInformacoesSuperiorDireito"));
    LayoutInformacoesSuperiorDireito->setWidth(250);
    LayoutInformacoesSuperiorDireito->setAlign(TAlignLayout::Right);
    // The record's id clear of the window's border line.
    LayoutInformacoesSuperiorDireito->setMargins(0, 0, 8, 0);
    LabelID = new TLabel(LayoutInformacoesSuperiorDireito, QStringLiteral("LabelID"));
    LabelID->setAlign(TAlignLayout::Top);
    LabelID->setFontSize(8);
    LabelID->setHorzAlign(TTextAlign::Trailing);
    LabelID->setText(QStringLiteral("ID"));
    LabelInformacoesSuperiorDireito = new TLabel(LayoutInformacoesSuperiorDireito,
                                                 QStringLiteral("LabelInformacoesSuperiorDireito"));
    LabelInformacoesSuperiorDireito->setAlign(TAlignLayout::Client);
    LabelInformacoesSuperiorDireito->setHorzAlign(TTextAlign::Trailing);
    LabelTopText = new TLabel(RectangleTopEdicao, QStringLiteral("LabelTopText"));
    LabelTopText->setAlign(TAlignLayout::Client);
    // Clear of the line beside the groups.
    LabelTopText->setMargins(8, 0, 0, 0);
    LabelTopText->setFontSize(16);
    EditID = new TEdit(LayoutControls, QStringLiteral("EditID"));
    // The digits of the largest 64-bit id.
    EditID->setMaxLength(19);
    EditID->OnChange = [this](QObject *Sender) { EditIDChange(Sender); };
    VertScrollBoxControls
        = new TVertScrollBox(LayoutControls, QStringLiteral("VertScrollBoxControls"));
    VertScrollBoxControls->setAlign(TAlignLayout::Client);
}

TFormBaseMetodoCadastro::~TFormBaseMetodoCadastro()
{
    // Its scroll box may stay a while in a group of the window it is saved with: the rows there
    // take that window's mode. The record tab stands in the box.
    TFrameList::UnmarkRows(m_formBox);
    TFrameList::UnmarkRows(LayoutBackground);
    TFrameList::UnmarkRows(m_recordTab);
    // A record read still running keeps the presenter: nothing of it may call into the window.
    if (FPresenter)
        FPresenter->DetachWindowCallbacks();
    ReleasePrincipal();
    FFrameList.reset();
    FPresenter.reset();
    FListMenuGrupo.clear();
    FItemControlPesquisa = nullptr;
    FIsOpenedForPesquisa = false;
    // A child window left behind is saved with no window now: its rows take input.
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros) {
        if (child && child->m_parentCadastro == this) {
            child->m_parentCadastro = nullptr;
            child->markRowsMode();
        }
    }
    FListSubCadastros.clear();
}

void TFormBaseMetodoCadastro::FormCreate()
{
    TFormBaseView::FormCreate();
    RectangleControlPage->setVisible(false);
    FIsComplexPost = false;
    FIsFillForm = false;
    FIsClosingForm = false;
    FItemControlPesquisa = nullptr;
    FIsOpenedForPesquisa = false;
    EditID->setVisible(false);
    SpeedButtonNovoEdicao->setVisible(false);
    TabControlCadastro->setActiveTab(TabItemPesquisa);
    TabControlCadastro->setTabPosition(TTabPosition::None);
    FFrameList = std::make_unique<TFrameList>();
    FListMenuGrupo.clear();
    SetInfoPresenter();
    SetInfoFrameList();
    afterFormCreate();
    changeListMenuGrupo();
    addChildFormGroups();
    setLinesMenuGrupo();
    if (FListMenuGrupo.empty())
        LayoutGrupos->setVisible(false);
}

void TFormBaseMetodoCadastro::SetPresenter(std::unique_ptr<TBasePresenter> AValue)
{
    FPresenter = std::move(AValue);
}

void TFormBaseMetodoCadastro::SetInfoPresenter()
{
    if (!FPresenter)
        return;
    // The edits bound with Bind take their maximum lengths from the list table's columns.
    FPresenter->ManagerControls().SetColumns(&FPresenter->DataSetInfo());
    FPresenter->SetProcAfterFillListControl([this] { afterFillListControl(); });
    FPresenter->SetProcFillListControl([this] { fillListControl(); });
    FPresenter->ProcReloadDados = [this] { reloadDados(); };
    // The reads the filling makes once the record is in (the lookups its fields name, the
    // window's own, those sent ahead with the record) wait under the window's busy sign: its
    // close is taken meanwhile, and the filling stops there. A window closed while its record
    // was read, before the filling (no step of it waited then, so none was ended), fills
    // nothing of it and reads nothing more for it.
    FPresenter->ProcFillForm = [this](const std::function<void()> &AFill) {
        if (IsRecordReadClosed())
            throw TStepOfClosedWindow();
        const TBusySign busy(topWindow());
        AFill();
    };
    FPresenter->ProcAfterFillForm = [this] { afterFillForm(); };
}

void TFormBaseMetodoCadastro::SetInfoFrameList()
{
    FFrameList->SetLoading(AniIndicatorLoading);
    FFrameList->SetVertScroll(VertScrollBoxDados);
    FFrameList->SetPresenter(FPresenter);
    FFrameList->SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        fillFrameItem(ADataSet, AFrame);
    });
    FFrameList->SetProcRefillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *AFrame) {
        return refillFrameItem(ADataSet, AFrame);
    });
    FFrameList->SetProcFillPaginate([this] { fillPaginate(); });
    FFrameList->SetIsFillIds(true);
}

void TFormBaseMetodoCadastro::fillListControl()
{
    TItemControl &item = FPresenter->ManagerControls().AddItemControl();
    item.TitleControl = QStringLiteral("ID");
    item.SetControl(EditID);
    // Digits without a mask: ids are 64-bit, and a fixed mask would cut a long one short.
    item.TypeFormat = TFormatterEdit::Personalizado;
}

void TFormBaseMetodoCadastro::fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame)
{
    (void)ADataSet;
    if (auto *frame = qobject_cast<TFrameBaseAdapterCadastro *>(AFrame)) {
        frame->ProcRemove = [this](TFrameBaseAdapter *AItem) { removeFrame(AItem); };
        frame->ProcEdit = [this](TFrameBaseAdapter *AItem) { editFrame(AItem); };
        frame->ProcView = [this](TFrameBaseAdapter *AItem) { viewFrame(AItem); };
        // The rows of a record only shown are not removed (its edit opens the row to view).
        if (parentReadOnly())
            frame->SpeedButtonRemove->setVisible(false);
    }
    if (FIsOnlyRecno)
        setModeOnlyRecno();
}

bool TFormBaseMetodoCadastro::refillFrameItem(TMemTable &, TFrameBaseAdapter *)
{
    return false;
}

void TFormBaseMetodoCadastro::removeFrame(TFrameBaseAdapter *AFrame)
{
    executeRemover(AFrame);
}

void TFormBaseMetodoCadastro::editFrame(TFrameBaseAdapter *AFrame)
{
    executeEditar(AFrame);
}

void TFormBaseMetodoCadastro::viewFrame(TFrameBaseAdapter *AFrame)
{
    executeVisualizar(AFrame);
}

// --- Searching and paging ------------------------------------------------------------------

void TFormBaseMetodoCadastro::SearchEditButtonPesquisarClick(QObject *Sender)
{
    Paginate.Page = 1;
    Paginate.Limit = 100;
    Paginate.TotalPages = 0;
    Paginate.TotalRegistros = 0;
    SpeedButtonFirstClick(Sender);
    afterSearch();
}

void TFormBaseMetodoCadastro::SpeedButtonFirstClick(QObject *Sender)
{
    (void)Sender;
    // Also called by the search, the save and a child window's return, which go on after a
    // failure here; a child window's empty list is no news.
    try {
        FPaginateControl.MoveTo(TPaginateControl::TPageButton::First);
        executePesquisa();
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        const QString message = TDravikHandleException::MessageOf(std::current_exception());
        if (!(FIsSubForm && message == kMessageNotFound))
            TDravikHandleException::Handle(std::current_exception());
    }
}

void TFormBaseMetodoCadastro::SpeedButtonPriorClick(QObject *Sender)
{
    (void)Sender;
    FPaginateControl.MoveTo(TPaginateControl::TPageButton::Prior);
    executePesquisa();
}

void TFormBaseMetodoCadastro::SpeedButtonNextClick(QObject *Sender)
{
    (void)Sender;
    FPaginateControl.MoveTo(TPaginateControl::TPageButton::Next);
    executePesquisa();
}

void TFormBaseMetodoCadastro::SpeedButtonLastClick(QObject *Sender)
{
    (void)Sender;
    FPaginateControl.MoveTo(TPaginateControl::TPageButton::Last);
    executePesquisa();
}

void TFormBaseMetodoCadastro::executePesquisa()
{
    FFrameList->Paginate.Page = Paginate.Page;
    FFrameList->Paginate.Limit = Paginate.Limit;
    executeFillDados();
}

void TFormBaseMetodoCadastro::executeFillDados()
{
    // The text goes with its own search: an older one may still be reading on its worker.
    const QString text = EditPesquisar->text();
    FFrameList->fillDados(FIsFillForm,
                          TTypePosition::tpTop,
                          changeEnabledControls(),
                          true,
                          true,
                          false,
                          QString(),
                          [text](TBasePresenter &APresenter) { APresenter.TextSearch = text; });
}

std::function<void()> TFormBaseMetodoCadastro::changeEnabledControls()
{
    return listLoadingProc(RectangleFooter);
}

void TFormBaseMetodoCadastro::reloadListRows()
{
    FFrameList->fillDados(FIsFillForm,
                          TTypePosition::tpCurrentPosition,
                          changeEnabledControls(),
                          true,
                          true,
                          false,
                          QString());
}

void TFormBaseMetodoCadastro::fillPaginateOfPresenter()
{
    Paginate.TotalRegistros = FPresenter->Paginate.TotalRegistros;
    Paginate.TotalPages = FPresenter->Paginate.TotalPages;
    Paginate.CountList = FPresenter->Paginate.CountList;
    TFormBaseMetodoCadastro::fillPaginate();
}

void TFormBaseMetodoCadastro::fillPaginate()
{
    FPaginateControl.ShowPage();
    RectangleControlPage->setVisible(Paginate.TotalRegistros > 0);
    if (EditPesquisar->isVisibleTo(this))
        SetFocusedPrincipalComponent();
}

void TFormBaseMetodoCadastro::EditPesquisarKeyDown(QObject *Sender,
                                                   int &Key,
                                                   QChar &KeyChar,
                                                   Qt::KeyboardModifiers Shift)
{
    (void)KeyChar;
    (void)Shift;
    if (Key == kKeyEnter)
        SearchEditButtonPesquisarClick(Sender);
}

void TFormBaseMetodoCadastro::EditPesquisarChangeTracking(QObject *Sender)
{
    (void)Sender;
    if (!VertScrollBoxDados->content()
             ->findChildren<TFrameBaseAdapter *>(QString(), Qt::FindDirectChildrenOnly)
             .isEmpty())
        clearListRows();
}

void TFormBaseMetodoCadastro::ClearEditButtonPesquisarClick(QObject *Sender)
{
    (void)Sender;
    clearListRows();
    EditPesquisar->clear();
}

void TFormBaseMetodoCadastro::clearListRows()
{
    FFrameList->ClearList();
    FPaginateControl.ShowEmptyList(FPresenter ? &FPresenter->Paginate : nullptr);
    RectangleControlPage->setVisible(false);
}

// --- Tabs ----------------------------------------------------------------------------------

bool TFormBaseMetodoCadastro::IsListTabActive() const
{
    return TabControlCadastro->activeTab() == TabItemPesquisa;
}

void TFormBaseMetodoCadastro::changeTab(int ATab)
{
    beforeChangeTab();
    if (ATab == 1) {
        TabControlCadastro->setActiveTab(TabItemEdicao);
    } else {
        // The record is left (by "Retornar", a child's own, or any other road to the list): a
        // lookup's answer still on its way is for none.
        if (FPresenter)
            FPresenter->ManagerControls().DropPesquisaAnswers();
        EditID->clear();
        TabControlCadastro->setActiveTab(TabItemPesquisa);
    }
    afterChangeTab();
}

void TFormBaseMetodoCadastro::afterChangeTab()
{
    if (IsListTabActive()) {
        FIsSaved = false;
        SetIsViewForm(false);
    }
    SetFocusedPrincipalComponent();
    updateButtonsEdicao();
}

void TFormBaseMetodoCadastro::updateButtonsEdicao()
{
    const bool parentShowsOnly = parentReadOnly();
    if (FIsOnlyRecno) {
        SpeedButtonEditar->setVisible(false);
    } else {
        SpeedButtonEditar->setVisible(FIsViewForm && !FIsRegistroFechado && !parentShowsOnly);
        SpeedButtonSalvar->setVisible(!IsReadOnly());
        // A child list of a record only shown starts no row; its "+" comes back with the
        // record's edit (unless the window hid it for good).
        if (FIsSubForm && parentShowsOnly && !SpeedButtonNovo->isHidden()) {
            SpeedButtonNovo->setVisible(false);
            m_novoHiddenForParent = true;
        } else if (FIsSubForm && !parentShowsOnly && m_novoHiddenForParent) {
            SpeedButtonNovo->setVisible(true);
            m_novoHiddenForParent = false;
        }
    }
    applyRowsMode();
    // The child windows follow the mode of this window's record.
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros) {
        if (child) {
            child->followParentMode();
            child->updateButtonsEdicao();
        }
    }
}

void TFormBaseMetodoCadastro::applyRowsMode()
{
    // The rows of the groups of a child window shown here are this window's widgets now; each
    // takes the mode of the window it stands in.
    for (TFrameBaseAdapter *row : findChildren<TFrameBaseAdapter *>())
        row->SetReadOnly(TFrameList::RowsReadOnlyAt(row));
}

void TFormBaseMetodoCadastro::markRowsMode()
{
    // A list of the record tab shows the record's own rows; a child window's list, the rows of
    // the record it is saved with. The record tab stands in the window's scroll box, and so does
    // a child window's scroll box shown in a group here: the nearest mark is the one that holds.
    TFrameList::MarkRowsReadOnly(m_formBox, parentReadOnly());
    // Hosted (a child window maximised), the content leaves the scroll box: it takes the mark
    // along.
    TFrameList::MarkRowsReadOnly(LayoutBackground, parentReadOnly());
    TFrameList::MarkRowsReadOnly(m_recordTab, IsReadOnly());
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros)
        if (child)
            child->markRowsMode();
}

void TFormBaseMetodoCadastro::SetIsViewForm(bool AValue)
{
    FIsViewForm = AValue;
    markRowsMode();
}

void TFormBaseMetodoCadastro::SetIsRegistroFechado(bool AValue)
{
    FIsRegistroFechado = AValue;
    markRowsMode();
}

void TFormBaseMetodoCadastro::followParentMode()
{
    // A record a child shows (the one record of a window that shows only one, or a row open on
    // its record tab) takes the mode its parent's record is in now: seen only while the parent is,
    // typable again once the parent is new or edited. A child showing its list opens each row in
    // the mode of the moment.
    if (!m_parentCadastro || IsListTabActive())
        return;
    const bool readOnly = IsReadOnly();
    if (FPresenter->IsViewForm == readOnly)
        return;
    FPresenter->IsViewForm = readOnly;
    enableControls();
}

bool TFormBaseMetodoCadastro::proposesForNewRecord() const
{
    return TUtils::StrEmptyToInt64(EditID->text()) == 0 && TItemControl::PickProposes();
}

bool TFormBaseMetodoCadastro::IsReadOnly() const
{
    return FIsViewForm || FIsRegistroFechado || parentReadOnly();
}

bool TFormBaseMetodoCadastro::parentReadOnly() const
{
    return m_parentCadastro && m_parentCadastro->IsReadOnly();
}

// --- The record tab ------------------------------------------------------------------------

void TFormBaseMetodoCadastro::clearForm(bool AClearDataSet)
{
    selectFirstMenuGrupo();
    if (FIsSubForm)
        VertScrollBoxControls->scrollToTop();
    FIsActiveSave = false;
    FIsFillForm = false;
    FIsNewRecordMaybeStored = false;
    FIdRegistro = 0;
    const TDefaultPesquisas::TScope defaults(defaultPesquisas());
    FPresenter->Clear(AClearDataSet, true, true);
    afterClearForm();
    keepShownValues();
}

TFormBaseMetodoCadastro &TFormBaseMetodoCadastro::topWindow()
{
    TFormBaseMetodoCadastro *window = this;
    while (window->m_parentCadastro)
        window = window->m_parentCadastro;
    return *window;
}

TDefaultPesquisas &TFormBaseMetodoCadastro::defaultPesquisas()
{
    TFormBaseMetodoCadastro &window = topWindow();
    if (!window.m_defaultPesquisas)
        window.m_defaultPesquisas = std::make_unique<TDefaultPesquisas>();
    return *window.m_defaultPesquisas;
}

void TFormBaseMetodoCadastro::sendDefaultsAhead()
{
    TDefaultPesquisas &defaults = defaultPesquisas();
    sendOwnDefaultsAhead(defaults);
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros)
        if (child)
            child->sendDefaultsAhead();
}

void TFormBaseMetodoCadastro::sendOwnDefaultsAhead(TDefaultPesquisas &ADefaults)
{
    FPresenter->ManagerControls().SendDefaultsAhead(ADefaults);
}

void TFormBaseMetodoCadastro::afterClearForm()
{
    FIsReturn = true;
}

void TFormBaseMetodoCadastro::beforeBuscarRegistro(std::int64_t AId, bool AClearDataSet)
{
    {
        // The record read next sets the lookups: their defaults would cost a request each.
        const TManagerControl::TDefaultLookupsLeftOut leftOut;
        clearForm(AClearDataSet);
    }
    FIsFillForm = true;
    FIdRegistro = AId;
}

void TFormBaseMetodoCadastro::readRegistro(std::int64_t AId)
{
    registroReader(AId)();
}

std::function<void()> TFormBaseMetodoCadastro::registroReader(std::int64_t AId) const
{
    return [presenter = FPresenter, view = IsReadOnly(), AId] {
        if (view)
            presenter->View(AId);
        else
            presenter->Edit(AId);
    };
}

void TFormBaseMetodoCadastro::afterBuscarRegistro()
{
    FIdRegistro = FPresenter->IdRegistro;
    enableControls();
}

void TFormBaseMetodoCadastro::enableControls()
{
    FPresenter->EnabledControls();
    afterEnabledControls();
}

void TFormBaseMetodoCadastro::enableByRule(QWidget *AControl, bool AAllowed)
{
    const TItemControl *item = FPresenter->FindItemControl(AControl->objectName());
    AControl->setEnabled(AAllowed && !FPresenter->IsViewForm && !IsReadOnly()
                         && !(item && item->DesactiveEnabled()));
}

void TFormBaseMetodoCadastro::buscarRegistro(std::int64_t AId, bool AClearDataSet)
{
    try {
        beforeBuscarRegistro(AId, AClearDataSet);
        readRegistro(AId);
        afterBuscarRegistro();
    } catch (...) {
        FIsFillForm = false;
        throw;
    }
    FIsFillForm = false;
    keepShownValues();
}

// --- Saving --------------------------------------------------------------------------------

void TFormBaseMetodoCadastro::SpeedButtonSalvarClick(QObject *Sender)
{
    // The record's own save is the topmost window's: a close meanwhile is answered by it. A child
    // saved with it is part of it; a child row's own ✓ is a step of the window like any other.
    const QPointer<TFormBaseMetodoCadastro> self = this;
    const bool recordSave = !m_parentCadastro;
    if (recordSave)
        ++m_recordSavesUnderWay;
    const auto ended = qScopeGuard([&self, recordSave] {
        // A save that ended without storing the record (refused, failed, of unknown outcome)
        // keeps the window its close waited on.
        if (self && recordSave && --self->m_recordSavesUnderWay == 0)
            self->m_closeOnceStored = false;
    });
    try {
        saveRecord(Sender);
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        if (!FIsSavedSubForm) {
            TDravikHandleException::Handle(std::current_exception());
            return;
        }
        rethrowTitled(LabelTitleForm->text());
    }
}

void TFormBaseMetodoCadastro::saveRecord(QObject *Sender)
{
    // The order is the rule of every save: each check runs before anything of the window
    // changes (its marks, removal lists, baselines and tables, in beforeSave and after it), so a
    // refused save leaves the window as it was. The child windows are saved into their rows
    // first, as part of this record, each checking itself before it stores anything.
    // The operation's own permission: creating needs insert, changing needs edit.
    const bool isNew = TUtils::StrEmptyToInt64(EditID->text()) == 0;
    if (isNew ? !FPermissionInserir : !FPermissionEditar)
        throw Exception(kMetodoCadastroMessagePermission);
    // A record only shown (or a row of one) is never saved.
    if (IsReadOnly())
        return;
    // A child's own save writes into the rows of the window it is saved with, as that window's
    // save does: a row removed there is not written back (the parent's save followed already).
    if (!FIsSavedSubForm && !followParentTables())
        return;
    if (isNew && FIsNewRecordMaybeStored
        && TAppUtils::MessageSystem(kQuestionSaveNewRecordAgain) != kAnswerYes)
        return;

    // The fields of the record and of every child row that goes with it are checked before any
    // child row is stored into its table: a refused field leaves each child showing what was
    // typed into it. The checks of a child's rows run in its save, which checks itself first.
    if (!FIsSavedSubForm && !validControlsWithChildren())
        return;
    saveSubCadastros();

    const std::int64_t previousId = FIdRegistro;
    if (!FPresenter->ValidControls())
        return;
    checkSave();
    beforeSave();
    FIsNewRecord = isNew;
    try {
        // The request runs off the main thread; meanwhile the window paints under the overlay.
        struct TWaiting
        {
            QPointer<TFormBaseMetodoCadastro> Form;
            std::unique_ptr<TFormContainer> Overlay;
            ~TWaiting()
            {
                if (Form)
                    Form->endWait(Overlay);
            }
        } waiting { this, FPresenter->postsToBackEnd() ? beginWait() : nullptr };
        const auto post = [this] {
            if (FIsComplexPost) {
                FPresenter->PostComplex();
            } else {
                FPresenter->IdRegistro = FIdRegistro;
                FPresenter->Post();
            }
        };
        if (waiting.Overlay) {
            // The window's close is taken while the post waits: the post already out cannot be
            // called back, so the window goes once the record is stored (SpeedButtonCloseClick).
            TFormBaseMetodoCadastro &top = topWindow();
            waiting.Overlay->LetClickThrough(top.SpeedButtonClose);
            const TBusySign busy(top);
            const QScopedValueRollback<bool> postOut(m_recordPostOut, !m_parentCadastro);
            post();
        } else {
            post();
        }
    } catch (const ESaveReplyUnreadable &unreadable) {
        afterUnreadableSave(unreadable.Message(), isNew);
        return;
    } catch (const EPostOutcomeUnknown &) {
        afterSaveOutcomeUnknown(isNew);
        return;
    }
    FIsNewRecordMaybeStored = false;
    EditID->setText(QString::number(FPresenter->Entity()->Id));
    // The clerk closed the window while its record was being saved: stored, it goes, and
    // nothing of the save follows it (its message, its after-save steps, its read-back).
    if (std::exchange(m_closeOnceStored, false)) {
        closeAfterSave();
        return;
    }
    if (!FIsSavedSubForm)
        TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
    FIsSaved = true;
    keepShownValues();
    afterSave();

    if (FIsOpenedForPesquisa) {
        closeAfterSave();
        return;
    }
    if (FIsSubForm && previousId == 0) {
        if (!FIsOnlyRecno) {
            FIsActiveSave = true;
            try {
                if (FIsReturn)
                    SpeedButtonRetornarClick(Sender);
                else
                    SpeedButtonNovoClick(Sender);
            } catch (...) {
                FIsActiveSave = false;
                throw;
            }
            FIsActiveSave = false;
        }
    } else if (previousId == 0) {
        executeNovo(Sender);
    } else if (!FIsOnlyRecno) {
        fillCadastroOfBuscarRegistro(previousId >= 0, nullptr);
    }
    returnListSubForm();
    // What follows the save (the blank record with a window's own defaults, the row opened
    // again) is what the window shows; a record read back on a worker is taken once it shows.
    keepShownValues();
    if (FIsSubForm && !FIsSavedSubForm)
        rowStoredOrRemoved();
}

void TFormBaseMetodoCadastro::closeAfterSave()
{
    // The edit's window may have closed meanwhile: the record is stored, and handed to no one.
    if (TItemControl *lookup = FIsOpenedForPesquisa ? FItemControlPesquisa.data() : nullptr) {
        lookup->Clear();
        lookup->SetValueControl(EditID->text());
    }
    // The close frees this window later; nothing of it is touched after.
    ExecuteProcCloseForm();
}

void TFormBaseMetodoCadastro::afterUnreadableSave(const QString &AMessage, bool APostedAsNew)
{
    TAppUtils::MessageSystem(AMessage);
    if (!APostedAsNew) {
        // A stored plain record keeps what was typed: saved again it is updated under its own
        // id.
        if (!FIsComplexPost)
            return;
        // A stored aggregate's new children went without an id and were most likely stored
        // under ids the form does not know: posted again they would be stored twice. The record
        // is read back as the back end holds it.
        FIsSaved = true;
        if (!FIsOnlyRecno)
            fillCadastroOfBuscarRegistro(true, nullptr);
        return;
    }
    // A new record whose id is unknown: posted again it would be stored twice. The form leaves
    // it, and the list shows it as the back end stored it. The posted id decides, not the record
    // the form was opened on: a copy of a stored record is posted without an id too.
    FIsSaved = true;
    if (FIsOpenedForPesquisa) {
        ExecuteProcCloseForm();
        return;
    }
    clearForm(false);
    changeTab(0);
    SearchEditButtonPesquisarClick(nullptr);
}

void TFormBaseMetodoCadastro::afterSaveOutcomeUnknown(bool APostedAsNew)
{
    if (!APostedAsNew) {
        // Under its own id a plain record is only updated again; an aggregate's new children
        // are read back, as the back end holds them.
        afterUnreadableSave(kMessageSaveOutcomeUnknown, false);
        return;
    }
    // Nothing typed is lost: the clerk looks for the record first, and a save of it again asks.
    FIsNewRecordMaybeStored = true;
    TAppUtils::MessageSystem(kMessageNewRecordOutcomeUnknown);
}

QStringList TFormBaseMetodoCadastro::boundValues() const
{
    QStringList values;
    if (!FPresenter)
        return values;
    for (const std::unique_ptr<TItemControl> &item : FPresenter->ListControlsFill())
        values << item->ShownValue();
    values << heldValues();
    return values;
}

void TFormBaseMetodoCadastro::addRowsFingerprint(QCryptographicHash &AHash) const
{
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros) {
        if (!child || !child->FPresenter)
            continue;
        TMemTable &table = child->FPresenter->DataSetInfo();
        AHash.addData(QByteArrayView("\x1d"));
        if (!table.Active())
            continue;
        // A row being typed is the child window's own input, seen there; its table is not moved.
        if (table.State() != TDataSetState::Browse) {
            AHash.addData(QByteArrayView("editing"));
            continue;
        }
        ForEachWholeRow(table, [&table, &AHash] {
            for (int i = 0; i < table.FieldCount(); ++i) {
                AHash.addData(VarToStr(table.Fields(i)->Value()).toUtf8());
                AHash.addData(QByteArrayView("\x1f"));
            }
            AHash.addData(QByteArrayView("\x1e"));
        });
        child->addRowsFingerprint(AHash);
    }
}

QByteArray TFormBaseMetodoCadastro::rowsFingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    addRowsFingerprint(hash);
    return hash.result();
}

void TFormBaseMetodoCadastro::takeUntouchedFrom(
    const TSerializeObject &AEntity, const std::function<bool(const TItemControl &)> &ATake)
{
    const std::vector<std::unique_ptr<TItemControl>> &items = FPresenter->ListControlsFill();
    std::vector<const TItemControl *> untouched;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const TItemControl &item = *items[index];
        if (index < std::size_t(m_shownValues.size())
            && item.ShownValue() == m_shownValues[qsizetype(index)] && ATake(item))
            untouched.push_back(&item);
    }
    if (untouched.empty())
        return;
    const auto taken = [&untouched](const TItemControl &AItem) {
        return std::find(untouched.begin(), untouched.end(), &AItem) != untouched.end();
    };
    FPresenter->ManagerControls().SetValueControlsFromObject(AEntity, taken);
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index < std::size_t(m_shownValues.size()) && taken(*items[index]))
            m_shownValues[qsizetype(index)] = items[index]->ShownValue();
    }
}

void TFormBaseMetodoCadastro::keepShownValues()
{
    keepShownRow();
    m_shownValues = boundValues();
    m_shownRows = rowsFingerprint();
    m_rowsChanged = false;
    TSaveSources sources;
    if (FPresenter)
        FPresenter->SaveSources(sources);
    for (TMemTable *table : sources.Tables)
        table->MarkUnchanged();
    m_shownLists = sourceLists(sources);
}

QStringList TFormBaseMetodoCadastro::sourceLists(const TSaveSources &ASources)
{
    QStringList lists;
    for (const QStringList *list : ASources.Lists)
        lists << list->join(u'\n');
    for (const TListInt64 *ids : ASources.Ids) {
        QStringList texts;
        for (const std::int64_t id : *ids)
            texts << QString::number(id);
        lists << texts.join(u'\n');
    }
    return lists;
}

bool TFormBaseMetodoCadastro::sourcesChanged() const
{
    if (!FPresenter)
        return false;
    TSaveSources sources;
    FPresenter->SaveSources(sources);
    for (const TMemTable *table : sources.Tables) {
        if (table->ChangedSinceMark())
            return true;
    }
    return sourceLists(sources) != m_shownLists;
}

bool TFormBaseMetodoCadastro::changedSinceSave() const
{
    // The child rows as the tables hold them, whoever changed them: the person through a child
    // window, or the window itself (rows it adds or fills in on the person's word); and every
    // table and list the save reads beside them, the window's own among them.
    if (m_rowsChanged || boundValues() != m_shownValues || rowsFingerprint() != m_shownRows
        || sourcesChanged())
        return true;
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros) {
        if (child && child->hasUnsavedInput())
            return true;
    }
    return false;
}

bool TFormBaseMetodoCadastro::hasUnsavedInput() const
{
    if ((IsListTabActive() && !FIsOnlyRecno) || IsReadOnly())
        return false;
    if (boundValues() != m_shownValues)
        return true;
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros) {
        if (child && child->hasUnsavedInput())
            return true;
    }
    return false;
}

bool TFormBaseMetodoCadastro::holdsUnsavedWork() const
{
    if (IsListTabActive() || IsReadOnly())
        return false;
    return changedSinceSave();
}

bool TFormBaseMetodoCadastro::confirmDiscard()
{
    return TAppUtils::MessageSystem(kQuestionDiscard) != kAnswerNo;
}

bool TFormBaseMetodoCadastro::MayReopenForLookup()
{
    return !holdsUnsavedWork() || confirmDiscard();
}

void TFormBaseMetodoCadastro::TakeFilledAsShown()
{
    keepShownValues();
}

bool TFormBaseMetodoCadastro::IsCadastroAberto(const TItemControl &AItemControl)
{
    const auto *form = dynamic_cast<const TFormBaseView *>(AItemControl.FormCadastro());
    const TApplicationZunta *application = TApplicationZunta::FindInstance();
    return form && application && application->FormOpened(form->ClassName()) == form;
}

bool TFormBaseMetodoCadastro::isUntouchedNewRecord() const
{
    // Rows put into its own child lists since it was opened, by the person or by the window,
    // belong to it: it is not left out of a save.
    if ((IsListTabActive() && !FIsOnlyRecno) || FIdRegistro != 0
        || TUtils::StrEmptyToInt64(EditID->text()) != 0 || m_rowsChanged
        || rowsFingerprint() != m_shownRows)
        return false;
    return !hasUnsavedInput();
}

void TFormBaseMetodoCadastro::rowStoredOrRemoved()
{
    if (m_parentCadastro)
        m_parentCadastro->noteRowsChanged();
}

void TFormBaseMetodoCadastro::noteRowsChanged()
{
    m_rowsChanged = true;
    if (m_parentCadastro)
        m_parentCadastro->noteRowsChanged();
}

void TFormBaseMetodoCadastro::returnListSubForm()
{
    if (TUtils::StrEmptyToInt64(EditID->text()) > 0 && !IsListTabActive() && FIsSubForm)
        changeTab(0);
}

std::unique_ptr<TFormContainer> TFormBaseMetodoCadastro::beginWait()
{
    std::unique_ptr<TFormContainer> overlay = TFormContainer::New();
    overlay->Execute();
    ShowBusyIndicator(true);
    return overlay;
}

void TFormBaseMetodoCadastro::endWait(std::unique_ptr<TFormContainer> &AOverlay)
{
    if (!AOverlay)
        return;
    ShowBusyIndicator(false);
    AOverlay.reset();
}

bool TFormBaseMetodoCadastro::confirmSave()
{
    if (IsReadOnly() || (FIsSaved && !changedSinceSave()))
        return false;
    return TAppUtils::MessageSystem(
               QStringLiteral("QUESTION:Você não salvou o cadastro. Confirma salvar?"))
        == kAnswerYes;
}

void TFormBaseMetodoCadastro::SpeedButtonRetornarClick(QObject *Sender)
{
    // The save's own return asks nothing: it is part of the save.
    if (!FIsActiveSave && confirmSave()) {
        SpeedButtonSalvarClick(Sender);
        return;
    }
    if (FIsActiveSave
        || (FIsSaved
            && TAppUtils::MessageSystem(
                   QStringLiteral("QUESTION:Deseja atualizar as informações da listagem?"))
                == kAnswerYes))
        SearchEditButtonPesquisarClick(Sender);
    changeTab(0);
}

void TFormBaseMetodoCadastro::SpeedButtonCloseClick(QObject *Sender)
{
    // Pressed while the record's own save waits: that save is the answer, never a second one.
    // Its post out, the close asks nothing: the window goes once the record is stored, and a
    // refusal or an outcome unknown keeps it, told. Before its post (its checks, the lookups it
    // confirms, its rows' read-backs) the close asks as every close asks: "Não" ends the save
    // there and the window goes; "Sim" lets it go on.
    if (m_recordSavesUnderWay > 0 && IsBusy()) {
        if (m_recordPostOut || confirmSave())
            m_closeOnceStored = true;
        else
            ExecuteProcCloseForm();
        return;
    }
    // A record still being read is nothing the clerk could save, nor is one being replaced.
    if (!IsListTabActive() && !IsReadingRecord() && !FIsReplacingRecord && confirmSave()) {
        // Pressed while a step of the window waits: that step ends there, as at any close, and
        // nothing of it follows; the record is saved once it has ended, never inside its wait,
        // and once however many closes ask for it before it runs.
        if (IsBusy()) {
            if (!std::exchange(m_saveOnceStepEnds, true))
                EndStepThen([this] {
                    if (std::exchange(m_saveOnceStepEnds, false))
                        TDravikHandleException::Guard(
                            [this] { SpeedButtonSalvarClick(SpeedButtonClose); });
                });
            return;
        }
        SpeedButtonSalvarClick(Sender);
        return;
    }
    // The clerk's last word: a save an earlier close asked for goes with the window.
    m_saveOnceStepEnds = false;
    ExecuteProcCloseForm();
}

void TFormBaseMetodoCadastro::CloseForm()
{
    FIsClosingForm = true;
    TFormBaseView::CloseForm();
}

void TFormBaseMetodoCadastro::SpeedButtonNovoClick(QObject *Sender)
{
    executeNovo(Sender);
}

void TFormBaseMetodoCadastro::SpeedButtonNovoEdicaoClick(QObject *Sender)
{
    SpeedButtonNovoClick(Sender);
}

void TFormBaseMetodoCadastro::SpeedButtonEditarClick(QObject *Sender)
{
    executeEditar(Sender);
}

void TFormBaseMetodoCadastro::EditIDChange(QObject *Sender)
{
    (void)Sender;
    LabelID->setText(QStringLiteral("ID Registro: ") + EditID->text());
}

// --- Modes ---------------------------------------------------------------------------------

void TFormBaseMetodoCadastro::SetItemControlPesquisa(TItemControl *AItemControl)
{
    FItemControlPesquisa = AItemControl;
    FIsOpenedForPesquisa = AItemControl != nullptr;
    if (!AItemControl)
        return;
    SpeedButtonNovoEdicao->setVisible(false);
    SpeedButtonRetornar->setVisible(false);
    TabItemPesquisa->setTabVisible(false);
    const QWidget *control = AItemControl->Control();
    const std::int64_t id = TUtils::StrEmptyToInt64(AItemControl->ValueControl());
    if (control && !control->isEnabled()) {
        FIdRegistro = id;
        executeVisualizar(nullptr);
    } else if (id != 0) {
        FIdRegistro = id;
        executeEditar(nullptr);
    } else {
        executeNovo(SpeedButtonNovo);
    }
}

void TFormBaseMetodoCadastro::setModeOnlyRecno()
{
    SpeedButtonNovo->setVisible(false);
    SpeedButtonRetornar->setVisible(false);
    SpeedButtonSalvar->setVisible(false);
    SpeedButtonNovoEdicao->setVisible(false);
    TabItemPesquisa->setTabVisible(false);
    TMemTable &table = FPresenter->DataSetInfo();
    if (!table.Active() || table.RecordCount() == 0) {
        // A new record is the clerk's to make only once his permissions in it are in.
        if (AwaitsPermissions())
            m_novoOnPermissions = true;
        else
            novoOnlyRecno();
        return;
    }
    table.First();
    FIdRegistro = table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    fillCadastroOfBuscarRegistro(true, nullptr);
}

void TFormBaseMetodoCadastro::novoOnlyRecno()
{
    executeNovo(nullptr);
    // The blank record with the window's own defaults is what nobody has touched yet.
    keepShownValues();
}

void TFormBaseMetodoCadastro::permissionsTaken()
{
    if (std::exchange(m_novoOnPermissions, false))
        novoOnlyRecno();
}

// --- Focus and theme -----------------------------------------------------------------------

void TFormBaseMetodoCadastro::SetFocusedPrincipalComponent()
{
    TFormBaseView::SetFocusedPrincipalComponent();
    if (IsListTabActive()) {
        if (EditPesquisar && EditPesquisar->isEnabled()) {
            EditPesquisar->setCursorPosition(EditPesquisar->text().trimmed().length());
            TAppUtils::DelayedSetFocus(EditPesquisar);
        }
    } else if (FControlFocus && FControlFocus->isEnabled()) {
        TAppUtils::DelayedSetFocus(FControlFocus);
    }
}

void TFormBaseMetodoCadastro::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    const TColorApp &color = theme.ColorApp();
    const TFontApp &fonts = theme.FontApp();
    RectangleBackgroundPesquisa->setFillColor(color.BackgroundColor2);
    RectangleTopEdicao->setFillColor(color.BackgroundColor2);
    RectangleFooter->setFillColor(color.BackgroundColor);
    RectangleControlPage->setFillColor(color.BackgroundColor);
    FPaginateControl.ApplyTheme(theme);
    LabelInformacoesSuperiorDireito->setFontColor(color.MessageAlertColor);
    LabelInformacoesSuperiorDireito->setTextFont(fonts.TertiaryFont());
}

// --- Groups and child windows --------------------------------------------------------------

void TFormBaseMetodoCadastro::AddMenuGrupo(const QString &AText,
                                           TVertScrollBox *AOriginVertScroll,
                                           QWidget *AControlFocus,
                                           std::function<void()> AProcShow,
                                           TFormBaseMetodoCadastro *AForm,
                                           bool AChildExecuteNewWhileNoRecords,
                                           std::function<void()> AProcOffer)
{
    auto button = std::make_unique<TButtonGrupoMenu>();
    TButtonGrupoMenu *item = button.get();
    item->SetText(AText);
    item->SetOriginVertScroll(AOriginVertScroll);
    item->SetDestinyLayout(LayoutControls);
    item->SetParent(VertScrollBoxGrupos->content());
    item->SetClickButtonGrupoMenu([this](TButtonGrupoMenu *Sender) { clickMenuGrupo(Sender); });
    item->SetControlFocus(AControlFocus);
    item->SetProcShow([this, item, show = std::move(AProcShow), offer = std::move(AProcOffer)] {
        if (show)
            show();
        offerOnShow(*item, offer);
    });
    item->ChildExecuteNewWhileNoRecords = AChildExecuteNewWhileNoRecords;
    item->FormSubCadastro = AForm;
    item->Order = static_cast<int>(FListMenuGrupo.size());
    FListMenuGrupo.push_back(std::move(button));
    if (FListMenuGrupo.size() == 1)
        item->Click();
}

void TFormBaseMetodoCadastro::AddSubCadastro(const QString &AText,
                                             TFormBaseMetodoCadastro *AForm,
                                             std::function<void()> AProcShow,
                                             bool AIsOnlyRecno,
                                             bool AChildExecuteNewWhileNoRecords,
                                             std::function<void()> AProcOffer)
{
    AForm->LabelTitleForm->setText(AText.toUpper());
    AForm->SetIsOnlyRecno(AIsOnlyRecno);
    if (AIsOnlyRecno)
        AForm->setModeOnlyRecno();
    AddMenuGrupo(AText,
                 AForm->VertScrollBoxForm,
                 AForm->ControlFocus(),
                 std::move(AProcShow),
                 AForm,
                 AChildExecuteNewWhileNoRecords,
                 std::move(AProcOffer));
}

void TFormBaseMetodoCadastro::RegisterSubCadastro(TFormBaseMetodoCadastro *AForm)
{
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros) {
        if (child == AForm) {
            TDravikHandleException::Handle(
                Format(QStringLiteral("ERROR:Já existe o formulário %s inserido na lista. Reveja "
                                      "a implementação."),
                       { AForm->ClassName() }));
            return;
        }
    }
    AForm->SetIsRegisteredSubForm(true);
    AForm->m_parentCadastro = this;
    FListSubCadastros.emplace_back(AForm);
    AForm->markRowsMode();
}

void TFormBaseMetodoCadastro::saveSubCadastros()
{
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros) {
        if (child)
            child->saveSubCadastro();
    }
}

bool TFormBaseMetodoCadastro::validControlsWithChildren()
{
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros) {
        // A row left open follows its parent's tables first, as its save does: a row removed
        // meanwhile goes with nothing of it checked.
        if (!child || !child->savedWithParent() || !child->followParentTables())
            continue;
        // Refused as the child's own save refuses, titled with the child's title.
        bool valid = false;
        try {
            valid = child->validControlsWithChildren();
        } catch (...) {
            TDravikHandleException::PassStepOfClosedWindow();
            rethrowTitled(child->LabelTitleForm->text());
        }
        if (!valid)
            return false;
    }
    return validOwnControls();
}

bool TFormBaseMetodoCadastro::validOwnControls()
{
    return FPresenter->ValidControls();
}

bool TFormBaseMetodoCadastro::savedWithParent() const
{
    // A row only being viewed has nothing to store: saving it again would demand the edit
    // permission of a user who may only view the child records, and refuse the parent's save.
    // Nor has a blank row the window opened by itself (after storing one, or kept ready as its
    // only record) and nobody touched: stored, it would refuse the save for its empty fields, or
    // add a row of nothing but the window's defaults.
    return !IsListTabActive() && !IsReadOnly() && !isUntouchedNewRecord();
}

void TFormBaseMetodoCadastro::saveSubCadastro()
{
    if (!savedWithParent() || !followParentTables())
        return;
    FIsSavedSubForm = true;
    try {
        SpeedButtonSalvarClick(SpeedButtonSalvar);
    } catch (...) {
        FIsSavedSubForm = false;
        throw;
    }
    FIsSavedSubForm = false;
}

int TFormBaseMetodoCadastro::indexOfMenuGrupo(const TButtonGrupoMenu *AButton) const
{
    for (std::size_t index = 0; index < FListMenuGrupo.size(); ++index) {
        if (FListMenuGrupo[index].get() == AButton)
            return static_cast<int>(index);
    }
    return -1;
}

void TFormBaseMetodoCadastro::clickMenuGrupo(TButtonGrupoMenu *AButton)
{
    if (FActiveMenuGrupo && FActiveMenuGrupo != AButton)
        FActiveMenuGrupo->SetActive(false);
    FActiveMenuGrupo = AButton;
    updatePageEdicaoButtons(indexOfMenuGrupo(AButton));
    LabelTopText->setText(QString());
    if (!FListMenuGrupo.empty()
        && AButton->Text().toUpper() != QStringLiteral("INFORMAÇÕES INICIAIS"))
        fillTopText();
}

void TFormBaseMetodoCadastro::offerOnShow(const TButtonGrupoMenu &AButton,
                                          const std::function<void()> &AOffer)
{
    // A record only shown is offered nothing to add, by any group: showing asks nothing.
    if (IsReadOnly())
        return;
    auto *child = dynamic_cast<TFormBaseMetodoCadastro *>(AButton.FormSubCadastro.data());
    if (!child)
        return;
    if (AButton.ChildExecuteNewWhileNoRecords)
        executeNewWhileNoRecords(child);
    // Every row counts, also those the list's search hides: a list with rows is offered none.
    if (AOffer && child->FPresenter && child->IsListTabActive()
        && WholeRecordCount(child->FPresenter->DataSetInfo()) == 0)
        AOffer();
}

void TFormBaseMetodoCadastro::executeNewWhileNoRecords(TFormBaseMetodoCadastro *AForm)
{
    const auto examine = [](TFormBaseMetodoCadastro *AWindow) {
        if (!AWindow || !AWindow->FPresenter)
            return;
        TMemTable &table = AWindow->FPresenter->DataSetInfo();
        if (table.Active() && table.RecordCount() == 0 && AWindow->IsListTabActive()) {
            AWindow->executeNovo(AWindow);
            // The blank row with the window's own defaults is what nobody has touched yet.
            AWindow->keepShownValues();
        }
    };
    if (!(AForm->FIsOnlyRecno && !AForm->FExecuteNewOnlyInThis))
        examine(AForm);
    if (!AForm->FExecuteNewOnlyInThis) {
        for (const QPointer<TFormBaseMetodoCadastro> &child : AForm->FListSubCadastros)
            examine(child.data());
    }
}

void TFormBaseMetodoCadastro::updatePageEdicaoButtons(int AIndex)
{
    const int count = static_cast<int>(FListMenuGrupo.size());
    bool enabledBefore = false;
    for (int index = 0; index < AIndex && index < count; ++index)
        enabledBefore = enabledBefore || FListMenuGrupo[index]->Enabled();
    bool enabledAfter = false;
    for (int index = AIndex + 1; index < count; ++index)
        enabledAfter = enabledAfter || FListMenuGrupo[index]->Enabled();
    SpeedButtonPriorPageEdicao->setVisible(AIndex > 0 && enabledBefore);
    SpeedButtonNextPageEdicao->setVisible(AIndex < count - 1 && enabledAfter);
}

void TFormBaseMetodoCadastro::SpeedButtonPriorPageEdicaoClick(QObject *Sender)
{
    (void)Sender;
    for (int index = indexOfMenuGrupo(FActiveMenuGrupo) - 1; index >= 0; --index) {
        if (FListMenuGrupo[index]->Enabled()) {
            FListMenuGrupo[index]->Click();
            return;
        }
    }
}

void TFormBaseMetodoCadastro::SpeedButtonNextPageEdicaoClick(QObject *Sender)
{
    (void)Sender;
    const int count = static_cast<int>(FListMenuGrupo.size());
    for (int index = indexOfMenuGrupo(FActiveMenuGrupo) + 1; index < count; ++index) {
        if (FListMenuGrupo[index]->Enabled()) {
            FListMenuGrupo[index]->Click();
            return;
        }
    }
}

void TFormBaseMetodoCadastro::setLinesMenuGrupo()
{
    const std::size_t count = FListMenuGrupo.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index == 0)
            FListMenuGrupo[index]->LineFirst();
        else if (index == count - 1)
            FListMenuGrupo[index]->LineLast();
        else
            FListMenuGrupo[index]->LineMiddle();
    }
    updatePageEdicaoButtons(0);
}

void TFormBaseMetodoCadastro::selectFirstMenuGrupo()
{
    if (FListMenuGrupo.empty())
        return;
    FListMenuGrupo.front()->Click();
    LayoutGrupos->setWidth(210);
}
