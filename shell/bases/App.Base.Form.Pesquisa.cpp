/*
 * Builds and drives a lookup's search window: a text edit on top, a scrolling list of result rows,
 * and a footer with counts and page buttons. A new search starts at
 * SearchEditButtonPesquisarClick. It resets FPaginate to page 1 and then takes the First button's
 * road to changeDadosAndPaginate, where FFrameList loads the page for the edit's text. When a load
 * completes, FFrameList calls fillPaginate, which copies the presenter's counts into FPaginate,
 * refreshes the footer and schedules autoClose. Execute hands FFrameList its presenter and
 * callbacks before it searches, and FFrameList exists only from FormCreate on.
 */
#include "App.Base.Form.Pesquisa.h"

#include "App.Base.Adapter.Pesquisa.h"
#include "App.Lib.Application.h"
#include "App.Lib.Paginate.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "App.Lib.WaitInputPolicy.h"

#include "Align.h"
#include "AniIndicator.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QPointer>
#include <QScopeGuard>

namespace {

// Rows asked for per page; every new search puts this back into FPaginate.Limit.
constexpr int pageLimit = 100;

} // namespace

TFormBasePesquisa::TFormBasePesquisa(QWidget *AParent)
    : TFormBasePesquisa(QStringLiteral("TFormBasePesquisa"), AParent)
{ }

TFormBasePesquisa::TFormBasePesquisa(const QString &AClassName, QWidget *AParent)
    : TFormBaseView(AClassName, AParent)
{
    setWindowTitle(QStringLiteral("Pesquisa"));
    buildForm();
}

void TFormBasePesquisa::buildForm()
{
    ToolBarPesquisa = new TToolBar(LayoutControlsForm, QStringLiteral("ToolBarPesquisa"));
    ToolBarPesquisa->setHeight(40);
    ToolBarPesquisa->setAlign(TAlignLayout::Top);

    EditPesquisar = new TEdit(ToolBarPesquisa, QStringLiteral("EditPesquisar"));
    EditPesquisar->setAlign(TAlignLayout::Client);
    EditPesquisar->setMargins(5, 5, 5, 5);
    // The text is kept in upper case, and this text is what changeDadosAndPaginate sends as the
    // search.
    EditPesquisar->setCharCase(TEditCharCase::UpperCase);
    SearchEditButtonPesquisar = EditPesquisar->addButton(
        TEditButtonKind::Search, QStringLiteral("SearchEditButtonPesquisar"));
    ClearEditButtonPesquisar = EditPesquisar->addButton(TEditButtonKind::Clear,
                                                        QStringLiteral("ClearEditButtonPesquisar"));

    RectangleFooter = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleFooter"));
    RectangleFooter->setHeight(60);
    RectangleFooter->setAlign(TAlignLayout::Bottom);
    RectangleFooter->setStrokeColor(TAlphaColors::Null);

    Layout1 = new TLayout(RectangleFooter, QStringLiteral("Layout1"));
    Layout1->setHeight(30);
    Layout1->setAlign(TAlignLayout::Top);
    using TPageButton = TPaginateControl::TPageButton;
    using TPageLabel = TPaginateControl::TPageLabel;
    // The footer labels are created through FPaginateControl by kind (caption, listed count, page)
    // rather than as plain labels of this window.
    Label3 = FPaginateControl.NewLabel(TPageLabel::CaptionListed, Layout1);
    Label3->setAlign(TAlignLayout::Left);
    Label3->setWidth(130);
    Label3->setMargins(5, 0, 0, 0);
    LabelRegistrosListados = FPaginateControl.NewLabel(TPageLabel::Listed, Layout1);
    LabelRegistrosListados->setAlign(TAlignLayout::Client);

    LayoutControl = new TLayout(RectangleFooter, QStringLiteral("LayoutControl"));
    LayoutControl->setAlign(TAlignLayout::Client);
    RectangleControlPage = new TRectangle(LayoutControl, QStringLiteral("RectangleControlPage"));
    RectangleControlPage->setAlign(TAlignLayout::Client);
    RectangleControlPage->setStrokeColor(TAlphaColors::Null);
    // Created from the right: Last, Next, Prior, First, then the page label and its caption.
    SpeedButtonLast = FPaginateControl.NewButton(
        TPageButton::Last, RectangleControlPage, TAlignLayout::Right, [this](QObject *sender) {
            SpeedButtonLastClick(sender);
        });
    SpeedButtonNext = FPaginateControl.NewButton(
        TPageButton::Next, RectangleControlPage, TAlignLayout::Right, [this](QObject *sender) {
            SpeedButtonNextClick(sender);
        });
    SpeedButtonPrior = FPaginateControl.NewButton(
        TPageButton::Prior, RectangleControlPage, TAlignLayout::Right, [this](QObject *sender) {
            SpeedButtonPriorClick(sender);
        });
    SpeedButtonFirst = FPaginateControl.NewButton(
        TPageButton::First, RectangleControlPage, TAlignLayout::Right, [this](QObject *sender) {
            SpeedButtonFirstClick(sender);
        });
    LabelPaginacao = FPaginateControl.NewLabel(TPageLabel::Page, RectangleControlPage);
    LabelPaginacao->setAlign(TAlignLayout::Right);
    LabelPaginacao->setWidth(80);
    LabelPaginacao->setHorzAlign(TTextAlign::Center);
    Label2 = FPaginateControl.NewLabel(TPageLabel::CaptionPage, RectangleControlPage);
    Label2->setAlign(TAlignLayout::Right);
    Label2->setWidth(50);

    RectangleBacgroundPesquisa
        = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleBacgroundPesquisa"));
    RectangleBacgroundPesquisa->setAlign(TAlignLayout::Client);
    RectangleBacgroundPesquisa->setStrokeColor(TAlphaColors::Null);
    VertScrollBoxDados
        = new TVertScrollBox(RectangleBacgroundPesquisa, QStringLiteral("VertScrollBoxDados"));
    VertScrollBoxDados->setAlign(TAlignLayout::Client);
    // Raised above the scroll box created just before it, which would otherwise cover the loading
    // sign.
    AniIndicatorLoading->raise();

    // Enter in the edit searches, and each change of its text empties a list left over from the
    // previous text.
    EditPesquisar->OnKeyDown
        = [this](QObject *sender, int &key, QChar &keyChar, Qt::KeyboardModifiers shift) {
              EditPesquisarKeyDown(sender, key, keyChar, shift);
          };
    EditPesquisar->OnChangeTracking
        = [this](QObject *sender) { EditPesquisarChangeTracking(sender); };
    SearchEditButtonPesquisar->OnClick
        = [this](QObject *sender) { SearchEditButtonPesquisarClick(sender); };
    ClearEditButtonPesquisar->OnClick
        = [this](QObject *sender) { ClearEditButtonPesquisarClick(sender); };
}

TFormBasePesquisa::~TFormBasePesquisa()
{
    // Freed before its unseen search got anywhere: the edit's window has gone.
    TWaitInputPolicy::StepEnds(this, true);
    // RectanglePrincipal may sit in the main window's side area: the base gives it back after
    // this; the rows go first, then the list, while the presenter (the lookup's) still lives.
    if (FFrameList)
        FFrameList->ClearList();
    FFrameList.reset();
}

void TFormBasePesquisa::FormCreate()
{
    // The frame list is created only after the base's FormCreate. With no presenter yet,
    // layoutFooter gives a 30-high footer with the page row hidden.
    TFormBaseView::FormCreate();
    FFrameList = std::make_unique<TFrameList>();
    layoutFooter();
}

void TFormBasePesquisa::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    const TColorApp &color = theme.ColorApp();
    RectangleBacgroundPesquisa->setFillColor(color.BackgroundColor);
    RectangleFooter->setFillColor(color.BackgroundColor);
    RectangleControlPage->setFillColor(color.BackgroundColor);
    FPaginateControl.ApplyTheme(theme);
}

void TFormBasePesquisa::SetFocusedPrincipalComponent()
{
    EditPesquisar->setFocus();
}

void TFormBasePesquisa::setInfoFrameList()
{
    // The forwarding lambdas read FProcFillFrameItem and FProcBeforeFillFrame at each call, so a
    // callback set after this still takes effect and an unset one is skipped.
    FFrameList->SetLoading(AniIndicatorLoading);
    FFrameList->SetVertScroll(VertScrollBoxDados);
    FFrameList->SetPresenter(FPresenter);
    FFrameList->SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        if (FProcFillFrameItem)
            FProcFillFrameItem(ADataSet, AFrame);
    });
    FFrameList->SetProcBeforeFillFrame([this] {
        if (FProcBeforeFillFrame)
            FProcBeforeFillFrame();
    });
    FFrameList->SetProcFillPaginate([this] { fillPaginate(); });
    FFrameList->SetIsFillIds(true);
}

void TFormBasePesquisa::Execute()
{
    // Reset on every Execute; only the text-given road below sets it again, so an empty edit just
    // shows the window.
    FIsAutoClose = false;
    setInfoFrameList();
    if (EditPesquisar->text().isEmpty()) {
        showPesquisa();
        return;
    }
    // The window stays hidden while it searches; autoClose later closes it, picks the only row or
    // shows it, by the number of matches.
    RectanglePrincipal->setVisible(false);
    FIsAutoClose = true;
    SearchEditButtonPesquisarClick(SearchEditButtonPesquisar);
    // Until the unseen search has shown this window (focused), picked its one record or found
    // none, what the clerk goes on typing is for where that leaves the focus: as with its reply
    // at once.
    if (FIsAutoClose && !LastSearch().expired())
        TWaitInputPolicy::StepGoesOn(*this);
}

void TFormBasePesquisa::showPesquisa()
{
    m_shown = true;
    RectanglePrincipal->setVisible(true);
    TApplicationZunta::GetInstance().EnableLayoutApoio(RectanglePrincipal);
    SetFocusedPrincipalComponent();
}

void TFormBasePesquisa::layoutFooter()
{
    // Pages appear only when there are two or more: TotalPages 3 gives a 60-high footer with the
    // page row shown, while 1 or 0 gives 30 with it hidden.
    const bool paging = FPresenter && FPresenter->Paginate.TotalPages > 1;
    LayoutControl->setVisible(paging);
    RectangleFooter->setHeight(paging ? 60 : 30);
}

void TFormBasePesquisa::EditPesquisarKeyDown(QObject *Sender,
                                             int &Key,
                                             QChar &KeyChar,
                                             Qt::KeyboardModifiers)
{
    // Only Enter searches. Key and KeyChar are zeroed so that the key goes no further once it has
    // been used.
    if (Key != vkReturn)
        return;
    Key = 0;
    KeyChar = QChar();
    SearchEditButtonPesquisarClick(Sender);
}

void TFormBasePesquisa::EditPesquisarChangeTracking(QObject *)
{
    // A list that is already empty is left as it is, so typing into an empty result does no
    // clearing.
    if (!VertScrollBoxDados->controls().isEmpty())
        clearListRows();
}

void TFormBasePesquisa::clearListRows()
{
    FFrameList->ClearList();
    // With no presenter, the page control gets null instead of counts.
    FPaginateControl.ShowEmptyList(FPresenter ? &FPresenter->Paginate : nullptr);
    RectangleControlPage->setVisible(false);
    layoutFooter();
}

void TFormBasePesquisa::SearchEditButtonPesquisarClick(QObject *Sender)
{
    // A new text search starts over at page 1 with 100 rows and zeroed counts: after page 3 of 5,
    // searching again shows page 1.
    FPaginate.Page = 1;
    FPaginate.Limit = pageLimit;
    FPaginate.TotalPages = 0;
    FPaginate.TotalRegistros = 0;
    SpeedButtonFirstClick(Sender);
}

void TFormBasePesquisa::ClearEditButtonPesquisarClick(QObject *)
{
    clearListRows();
    EditPesquisar->setFocus();
    EditPesquisar->clear();
}

void TFormBasePesquisa::SpeedButtonFirstClick(QObject *)
{
    // These four buttons differ only in the move; MoveTo sets the page in FPaginate, and
    // changeDadosAndPaginate then loads it.
    FPaginateControl.MoveTo(TPaginateControl::TPageButton::First);
    changeDadosAndPaginate();
}

void TFormBasePesquisa::SpeedButtonPriorClick(QObject *)
{
    FPaginateControl.MoveTo(TPaginateControl::TPageButton::Prior);
    changeDadosAndPaginate();
}

void TFormBasePesquisa::SpeedButtonNextClick(QObject *)
{
    FPaginateControl.MoveTo(TPaginateControl::TPageButton::Next);
    changeDadosAndPaginate();
}

void TFormBasePesquisa::SpeedButtonLastClick(QObject *)
{
    FPaginateControl.MoveTo(TPaginateControl::TPageButton::Last);
    changeDadosAndPaginate();
}

void TFormBasePesquisa::changeDadosAndPaginate()
{
    // A search with no presenter is reported through UtilsException before any page is asked for.
    if (!FPresenter)
        TAppUtils::UtilsException(QStringLiteral("ERROR:Pesquisa sem apresentador."));
    // Only the page number and size go to the list; the counts come back afterwards through
    // fillPaginate.
    FFrameList->Paginate.Page = FPaginate.Page;
    FFrameList->Paginate.Limit = FPaginate.Limit;
    // The text goes with its own search: an older one may still be reading on its worker.
    const QString text = EditPesquisar->text();
    FFrameList->fillDados(false,
                          TTypePosition::tpTop,
                          listLoadingProc(RectangleFooter),
                          true,
                          true,
                          false,
                          QString(),
                          [text](TBasePresenter &APresenter) { APresenter.TextSearch = text; });
}

void TFormBasePesquisa::fillPaginate()
{
    // The counts of the load that just ended, taken from the presenter into FPaginate, which
    // ShowPage then displays.
    FPaginate.TotalRegistros = FPresenter->Paginate.TotalRegistros;
    FPaginate.TotalPages = FPresenter->Paginate.TotalPages;
    FPaginate.CountList = FPresenter->Paginate.CountList;
    FPaginateControl.ShowPage();
    // Page buttons show once at least one page exists; layoutFooter shows their row only when
    // there are two or more pages.
    RectangleControlPage->setVisible(FPaginate.TotalPages > 0);
    layoutFooter();
    // Picking or closing frees the lookup and this window: never inside the list's completion,
    // which still has the controls to restore.
    const QPointer<TFormBasePesquisa> self(this);
    // If the window was freed before the delayed call runs, the QPointer is null and autoClose is
    // skipped.
    TAppUtils::DelayedExecute([self] {
        if (self)
            self->autoClose();
    });
}

void TFormBasePesquisa::autoClose()
{
    // Runs once per unseen search: the flag is cleared on entry, so later page moves, which also
    // end in fillPaginate, do nothing here.
    if (!FIsAutoClose)
        return;
    FIsAutoClose = false;
    // Once the search has got where it leads (this window shown, or the lookup ended), the input
    // held meanwhile goes there. The step may free the window: only its address is used.
    const auto arrived = qScopeGuard(
        [step = static_cast<const QObject *>(this)] { TWaitInputPolicy::StepEnds(step, false); });
    // The clerk moved on while the search read (typed or chose another value, left the record):
    // its answer is for none of that.
    if (FProcAnswerAwaited && !FProcAnswerAwaited()) {
        RunEvent(SpeedButtonClose->OnClick, SpeedButtonClose);
        return;
    }
    // The count decides: no match closes the window, one match is picked through its row's select
    // button, and more matches show the window for the clerk to choose.
    if (FPaginate.TotalRegistros == 0) {
        RunEvent(SpeedButtonClose->OnClick, SpeedButtonClose);
    } else if (FPaginate.TotalRegistros == 1) {
        // The first row of the lookup's row type found in the list is taken as the single record.
        for (QWidget *control : VertScrollBoxDados->controls()) {
            if (auto *row = qobject_cast<TFrameBaseAdapterPesquisa *>(control)) {
                row->SpeedButtonSelectClick();
                return;
            }
        }
    } else {
        showPesquisa();
    }
}
