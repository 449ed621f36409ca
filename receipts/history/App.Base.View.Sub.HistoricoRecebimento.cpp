/*
 * Builds and drives the window both receipt histories share. The constructor lays out the holder
 * line, the search header, the totals strip, the scrolling rows and the paging footer, and hands
 * the frame list its scroll box, presenter and busy indicator. changeHistoricoRecebimento reads
 * the first page once the window shows, and mostrarPrimeiraPagina then either fills the rows and
 * totals or reports why it could not and closes the window. The paging buttons go through
 * changeDadosAndPaginate and lerPagina, which switch off the header and the paging buttons while
 * the list reads. The search and the status filters only filter the presenter's table in memory,
 * and afterFillHistorico then filters, totals and shows the totals in that order.
 */
#include "App.Base.View.Sub.HistoricoRecebimento.h"

#include "App.Base.Form.TypingHold.h"

#include "App.Base.Presenter.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"

#include "Align.h"
#include "AniIndicator.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QScopeGuard>

namespace {

// Raised through TAppUtils::UtilsException in two cases: when the first page holds no record, and
// when a search matches nothing.
const QString kHistoricoNaoLocalizadas = QStringLiteral("WARNING:Informações não localizadas.");
// The history is read and shown in pages of this size.
constexpr int kHistoricoLimitePagina = 100;
// The virtual key code of Enter, as the edit's key event gives it.
constexpr int kHistoricoTeclaEnter = 13;

// Makes a borderless strip with the given alignment and height. Each band of the window (holder,
// header, filter area, totals, footer, page block, data) is built with it.
TRectangle *faixaHistorico(QWidget *AParent, const QString &AName, TAlignLayout AAlign, int AHeight)
{
    auto *rectangle = new TRectangle(AParent, AName);
    rectangle->setAlign(AAlign);
    rectangle->setHeight(AHeight);
    rectangle->setStrokeColor(TAlphaColors::Null);
    return rectangle;
}

// Left-aligns an auto-sized label, with ALeftMargin on its left and 4 on its right, so labels
// added one after another line up across their strip. It returns the same label so the call can be
// chained.
TLabel *labelHistoricoEsquerda(TLabel *ALabel, int ALeftMargin)
{
    ALabel->setAlign(TAlignLayout::Left);
    ALabel->setAutoSize(true);
    ALabel->setMargins(ALeftMargin, 0, 4, 0);
    return ALabel;
}

} // namespace

TFormBaseSubViewHistoricoRecebimento::TFormBaseSubViewHistoricoRecebimento(
    const QString &AClassName,
    const QString &ACaption,
    std::shared_ptr<TBasePresenter> APresenter,
    QWidget *AParent)
    : TFormBaseView(AClassName, AParent)
    , FPresenter(std::move(APresenter))
    , FPaginateControl(FPresenter->Paginate)
{
    setWindowTitle(ACaption);
    resize(1200, 660);

    // Holder strip: a small caption at the top, and the large name (themed in ApplyThemeApp)
    // filling the rest of its 58-pixel height.
    RectangleNomeTitular = faixaHistorico(
        LayoutControlsForm, QStringLiteral("RectangleNomeTitular"), TAlignLayout::Top, 58);
    LabelTitleNomeTitular
        = new TLabel(RectangleNomeTitular, QStringLiteral("LabelTitleNomeTitular"));
    LabelTitleNomeTitular->setText(QStringLiteral("Contrato / Titular"));
    LabelTitleNomeTitular->setAlign(TAlignLayout::Top);
    LabelTitleNomeTitular->setHeight(18);
    LabelTitleNomeTitular->setMargins(12, 4, 12, 0);
    LabelNomeTitular = new TLabel(RectangleNomeTitular, QStringLiteral("LabelNomeTitular"));
    LabelNomeTitular->setAlign(TAlignLayout::Client);
    LabelNomeTitular->setMargins(12, 0, 12, 0);

    RectangleHeader = faixaHistorico(
        LayoutControlsForm, QStringLiteral("RectangleHeader"), TAlignLayout::Top, 40);
    FFilterArea = faixaHistorico(
        RectangleHeader, QStringLiteral("RectangleFiltros"), TAlignLayout::Right, 40);
    // Starts at zero width, so the search edit fills the header. Descendants reach this area
    // through filterArea() to place their filter controls.
    FFilterArea->setWidth(0);
    EditPesquisaHistoricoRecebimento
        = new TEdit(RectangleHeader, QStringLiteral("EditPesquisaHistoricoRecebimento"));
    EditPesquisaHistoricoRecebimento->setAlign(TAlignLayout::Client);
    EditPesquisaHistoricoRecebimento->setMargins(12, 6, 12, 6);
    EditPesquisaHistoricoRecebimento->setCharCase(TEditCharCase::UpperCase);
    SearchEditButtonPesquisarHistorico = EditPesquisaHistoricoRecebimento->addButton(
        TEditButtonKind::Search, QStringLiteral("SearchEditButtonPesquisarHistorico"));
    SearchEditButtonPesquisarHistorico->OnClick
        = [this](QObject *) { SearchEditButtonPesquisarHistoricoClick(); };
    // The clear button empties the text first: the change clears the rows.
    ClearEditButtonLimparHistorico = EditPesquisaHistoricoRecebimento->addButton(
        TEditButtonKind::Clear, QStringLiteral("ClearEditButtonLimparHistorico"));
    // Each text change removes the rows and hides the totals. Rows come back only with the next
    // search or page read, so a changed text never sits over rows filtered by the old one.
    EditPesquisaHistoricoRecebimento->OnChangeTracking
        = [this](QObject *) { clearHistoricoRecebimento(); };
    // Enter in the edit runs the same search as the search button.
    EditPesquisaHistoricoRecebimento->OnKeyDown
        = [this](QObject *, int &Key, QChar &, Qt::KeyboardModifiers) {
              if (Key == kHistoricoTeclaEnter)
                  SearchEditButtonPesquisarHistoricoClick();
          };

    // Empty here; descendants fill it with AddTotal. Its labels are hidden by
    // clearHistoricoRecebimento and shown again by afterFillHistorico.
    RectangleTotais = faixaHistorico(
        LayoutControlsForm, QStringLiteral("RectangleTotais"), TAlignLayout::Top, 28);

    RectangleFooter = faixaHistorico(
        LayoutControlsForm, QStringLiteral("RectangleFooter"), TAlignLayout::Bottom, 32);
    using TPageButton = TPaginateControl::TPageButton;
    using TPageLabel = TPaginateControl::TPageLabel;
    // The paginate control creates each footer label and button. From the left come the total
    // caption and count; then, in a 460-wide block on the right, the first and prior buttons, the
    // page caption and number, the next and last buttons, and the listed caption and count.
    labelHistoricoEsquerda(FPaginateControl.NewLabel(TPageLabel::CaptionTotal, RectangleFooter),
                           12);
    LabelQuantidadeRegistros
        = labelHistoricoEsquerda(FPaginateControl.NewLabel(TPageLabel::Total, RectangleFooter), 0);
    auto *paginas = faixaHistorico(
        RectangleFooter, QStringLiteral("RectangleControlPage"), TAlignLayout::Right, 32);
    paginas->setWidth(460);
    SpeedButtonFirst = FPaginateControl.NewButton(TPageButton::First,
                                                  paginas,
                                                  TAlignLayout::Left,
                                                  [this](QObject *) { SpeedButtonFirstClick(); });
    SpeedButtonPrior = FPaginateControl.NewButton(TPageButton::Prior,
                                                  paginas,
                                                  TAlignLayout::Left,
                                                  [this](QObject *) { SpeedButtonPriorClick(); });
    labelHistoricoEsquerda(FPaginateControl.NewLabel(TPageLabel::CaptionPage, paginas), 6);
    LabelPaginacao
        = labelHistoricoEsquerda(FPaginateControl.NewLabel(TPageLabel::Page, paginas), 0);
    SpeedButtonNext = FPaginateControl.NewButton(TPageButton::Next,
                                                 paginas,
                                                 TAlignLayout::Left,
                                                 [this](QObject *) { SpeedButtonNextClick(); });
    SpeedButtonLast = FPaginateControl.NewButton(TPageButton::Last,
                                                 paginas,
                                                 TAlignLayout::Left,
                                                 [this](QObject *) { SpeedButtonLastClick(); });
    labelHistoricoEsquerda(FPaginateControl.NewLabel(TPageLabel::CaptionListed, paginas), 6);
    LabelRegistrosListados
        = labelHistoricoEsquerda(FPaginateControl.NewLabel(TPageLabel::Listed, paginas), 0);

    RectangleDados = faixaHistorico(
        LayoutControlsForm, QStringLiteral("RectangleDados"), TAlignLayout::Client, 0);
    VertScrollBoxDados = new TVertScrollBox(RectangleDados, QStringLiteral("VertScrollBoxDados"));
    VertScrollBoxDados->setAlign(TAlignLayout::Client);
    // Keeps the base view's busy indicator above the rows just created, hidden until a read or a
    // filter shows it.
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);

    // Rows are built one per record through fillFrameItem, and the paging labels are refreshed
    // through fillPaginacao.
    FFrameList.SetVertScroll(VertScrollBoxDados);
    FFrameList.SetPresenter(FPresenter);
    FFrameList.SetLoading(AniIndicatorLoading);
    FFrameList.SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        fillFrameItem(ADataSet, AFrame);
    });
    FFrameList.SetProcFillPaginate([this] { fillPaginacao(); });
    // A page that cannot be read shows the page before again, rows and totals (lerPagina).
    FFrameList.SetKeepsTableOnFailedRead(true);
}

TFormBaseSubViewHistoricoRecebimento::~TFormBaseSubViewHistoricoRecebimento()
{
    // A read still running keeps the presenter; nothing of it may reach this window.
    FPresenter->DetachWindowCallbacks();
}

void TFormBaseSubViewHistoricoRecebimento::FormCreate()
{
    TFormBaseView::FormCreate();
    // Each opening starts from fresh paging and an empty list, so nothing left in the presenter
    // from an earlier use is shown.
    FPresenter->Paginate = TPaginate();
    clearHistoricoRecebimento();
}

void TFormBaseSubViewHistoricoRecebimento::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    // The holder name gets the secondary font at 18 points, bold. Totals captions get the primary
    // font and their values the tertiary font, all in the primary text colour.
    QFont font = theme.FontApp().SecondaryFont();
    font.setPointSizeF(18);
    font.setBold(true);
    LabelNomeTitular->setTextFont(font);
    LabelNomeTitular->setFontColor(theme.ColorApp().TextPrimaryColor);
    LabelTitleNomeTitular->setTextFont(theme.FontApp().PrimaryFont());
    LabelTitleNomeTitular->setFontColor(theme.ColorApp().TextPrimaryColor);
    for (TRectangle *rectangle : { RectangleNomeTitular,
                                   RectangleHeader,
                                   RectangleDados,
                                   RectangleTotais,
                                   RectangleFooter })
        rectangle->setFillColor(theme.ColorApp().BackgroundColor);
    FFilterArea->setFillColor(theme.ColorApp().BackgroundColor);
    // Covers only the totals registered through AddTotal so far.
    for (auto [caption, value] : FTotais) {
        caption->setTextFont(theme.FontApp().PrimaryFont());
        caption->setFontColor(theme.ColorApp().TextPrimaryColor);
        value->setTextFont(theme.FontApp().TertiaryFont());
        value->setFontColor(theme.ColorApp().TextPrimaryColor);
    }
    FPaginateControl.ApplyTheme(theme);
}

TLabel *TFormBaseSubViewHistoricoRecebimento::AddTotal(const QString &AName,
                                                       const QString &ACaption)
{
    // The first total gets a left margin of 12, lining up with the footer's first caption. Each
    // later one gets 18, which separates it from the value before it.
    auto *caption
        = labelHistoricoEsquerda(new TLabel(RectangleTotais, QStringLiteral("LabelTitle") + AName),
                                 FTotais.empty() ? 12 : 18);
    caption->setText(ACaption);
    auto *value
        = labelHistoricoEsquerda(new TLabel(RectangleTotais, QStringLiteral("Label") + AName), 0);
    FTotais.emplace_back(caption, value);
    return value;
}

void TFormBaseSubViewHistoricoRecebimento::setNomeTitular(const QString &ANomeTitular)
{
    LabelNomeTitular->setText(ANomeTitular);
}

void TFormBaseSubViewHistoricoRecebimento::showTotais(bool AVisible)
{
    for (auto [caption, value] : FTotais) {
        caption->setVisible(AVisible);
        value->setVisible(AVisible);
    }
}

void TFormBaseSubViewHistoricoRecebimento::clearHistoricoRecebimento()
{
    // The page read stays in the table (the search works on it) and so does its paging, so the
    // pages can still be turned after a search.
    FPresenter->Clear(false, true);
    // Rows and totals go, but nothing is read again. The next search or filter rebuilds the rows
    // from the same table.
    FFrameList.ClearList();
    showTotais(false);
}

void TFormBaseSubViewHistoricoRecebimento::changeHistoricoRecebimento()
{
    FFrameList.ClearList();
    // The setter runs first, so the presenter has the id before the read. A new history always
    // starts at page 1 with pages of 100 records.
    setIdPresenter();
    FPresenter->Paginate.Page = 1;
    FPresenter->Paginate.Limit = kHistoricoLimitePagina;
    // Read once the window shows, under its busy sign and with its close taken; the read holds
    // the presenter, never the window.
    const std::shared_ptr<TBasePresenter> presenter = FPresenter;
    // Apply receives the read's exception (null on success) and hands it to mostrarPrimeiraPagina.
    ReadOnOpening(
        { .Read = [presenter] { presenter->findByFilterToDataSet(); },
          .Apply = [this](std::exception_ptr AFailure) { mostrarPrimeiraPagina(AFailure); } });
}

void TFormBaseSubViewHistoricoRecebimento::mostrarPrimeiraPagina(std::exception_ptr AFailure)
{
    try {
        // A rethrown failure and the empty-history warning both land in the catch below. Both are
        // reported the same way and both end with the window closing.
        if (AFailure)
            std::rethrow_exception(AFailure);
        TBasePresenter &presenter = *FPresenter;
        TMemTable &table = presenter.DataSetInfo();
        // Unfiltered, so CountList is the whole page read. For example, 37 records give CountList
        // 37, while 0 records or an inactive table raise the not-found warning.
        table.SetFiltered(false);
        presenter.Paginate.CountList = table.Active() ? table.RecordCount() : 0;
        if (presenter.Paginate.CountList == 0)
            TAppUtils::UtilsException(kHistoricoNaoLocalizadas);
        // Rows and totals are built first, then the paging labels from the CountList just set, and
        // then the list scrolls back to the top.
        afterFillHistorico();
        fillPaginacao();
        VertScrollBoxDados->scrollToTop();
        return;
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        // Reports the failed read or the not-found warning. The return above is skipped, so the
        // close below runs.
        TDravikHandleException::Handle(std::current_exception());
    }
    // A history that could not be read, or holds nothing, leaves nothing on screen: the window
    // goes once it has said why.
    ExecuteProcCloseForm();
}

void TFormBaseSubViewHistoricoRecebimento::afterFillHistorico()
{
    // Order matters: the filters decide which rows exist, totalizar sums over them, fillTotais
    // writes the sums, and only then are the totals shown.
    executeFiltros();
    totalizar();
    fillTotais();
    showTotais(true);
}

void TFormBaseSubViewHistoricoRecebimento::executeFiltros()
{
    TMemTable &table = FPresenter->DataSetInfo();
    // No table read yet: no filter is applied and no rows are built.
    if (!table.Active())
        return;
    table.SetFiltered(false);
    // The unfiltered count is checked first, so an empty page returns before the busy sign shows
    // and leaves the list as it was.
    if (table.RecordCount() == 0)
        return;
    AniIndicatorLoading->setEnabled(true);
    AniIndicatorLoading->setVisible(true);
    AniIndicatorLoading->raise();
    // The guard hides and lowers the indicator on every way out, including when the filter or the
    // row build throws.
    const auto esconder = qScopeGuard([this] {
        AniIndicatorLoading->setEnabled(false);
        AniIndicatorLoading->setVisible(false);
        AniIndicatorLoading->lower();
    });
    QString filter;
    // Only a non-empty search line adds the presenter's search condition.
    if (!EditPesquisaHistoricoRecebimento->text().isEmpty())
        filter = FPresenter->SearchFilter();
    table.SetFiltered(false);
    const QString status = statusFilter();
    if (!status.isEmpty()) {
        // The search is a chain of "or": in parentheses, the status narrows all of it.
        if (!filter.isEmpty())
            filter = u'(' + filter + QStringLiteral(") and ");
        filter += status;
    }
    // With search "X or Y" and status "Z", the filter becomes "(X or Y) and Z". With neither, it
    // is empty and the table stays unfiltered.
    table.SetFilter(filter);
    table.SetFiltered(!filter.isEmpty());
    // The order is applied even without a filter; an empty ordem() keeps the records as read.
    table.SetIndexFieldNames(ordem());
    // Rows are rebuilt from the records that pass. None are built when nothing passes, and the
    // caller decides whether to warn.
    FFrameList.ClearList();
    if (table.RecordCount() > 0)
        FFrameList.SetDataSetToFrame(true);
}

void TFormBaseSubViewHistoricoRecebimento::SearchEditButtonPesquisarHistoricoClick()
{
    clearHistoricoRecebimento();
    FPresenter->TextSearch = EditPesquisaHistoricoRecebimento->text();
    TMemTable &table = FPresenter->DataSetInfo();
    // The text alone decides whether anything is found; the status then narrows what is shown.
    bool encontrado = false;
    // Without an active table nothing is found, and the warning follows.
    if (table.Active()) {
        const QString filter = FPresenter->SearchFilter();
        table.SetFiltered(false);
        table.SetFilter(filter);
        table.SetFiltered(!filter.isEmpty());
        // Measured before afterFillHistorico adds the status. Rows that match the text but not the
        // status therefore leave an empty list with no warning.
        encontrado = table.RecordCount() > 0;
    }
    afterFillHistorico();
    fillPaginacao();
    // Rows, totals and paging are redrawn first, so the empty result is on screen behind the
    // warning.
    if (!encontrado)
        TAppUtils::UtilsException(kHistoricoNaoLocalizadas);
}

void TFormBaseSubViewHistoricoRecebimento::changeDadosAndPaginate(
    TPaginateControl::TPageButton AButton)
{
    // The page shown before the move, which goes back into the paging if the new page cannot be
    // read.
    const int pagina = FPresenter->Paginate.Page;
    // The page to read is then taken from the presenter's paging after the move.
    FPaginateControl.MoveTo(AButton);
    // The first page's button tells nothing of an empty page.
    lerPagina(pagina, AButton != TPaginateControl::TPageButton::First);
}

void TFormBaseSubViewHistoricoRecebimento::lerPagina(int APaginaMostrada, bool AAvisarVazia)
{
    TBasePresenter &presenter = *FPresenter;
    // Each read asks for 100 records, on the presenter and on the list alike.
    presenter.Paginate.Limit = kHistoricoLimitePagina;
    FFrameList.Paginate.Page = presenter.Paginate.Page;
    FFrameList.Paginate.Limit = kHistoricoLimitePagina;
    // Set by the presenter once the page is in its table; the step runs on the worker and may
    // outlive the window, so it holds nothing of it.
    auto lida = std::make_shared<std::atomic_bool>(false);
    // The presenter's step only flags the page as read. All work on the window stays in etapa
    // below.
    executeFiltrosPresenter() = [lida] { *lida = true; };
    setPaginacaoAtiva(false);
    // Counts the runs of etapa, so its first run, as the fill starts, does nothing.
    auto chamadas = std::make_shared<int>(0);
    // A page that cannot be read leaves the page shown with its rows, and so with its totals
    // (the list empties them on a failed read).
    const int totalMostrado = presenter.Paginate.TotalRegistros;
    const int paginasMostradas = presenter.Paginate.TotalPages;
    // Runs as the fill starts and again once it is complete (also after a failure, which the
    // list has shown by then); the list does not run it for a window that is gone.
    const auto etapa = [this, lida, chamadas, APaginaMostrada, totalMostrado, paginasMostradas] {
        // First call: the fill is only starting, so nothing is restored or rebuilt yet.
        if ((*chamadas)++ == 0)
            return;
        TMemTable &table = FPresenter->DataSetInfo();
        table.SetFiltered(false);
        if (!*lida) {
            // Not read: the record and page totals go back to those shown before. For example, 250
            // records over 3 pages stay 250 and 3, whatever the failed read left.
            FPresenter->Paginate.TotalRegistros = totalMostrado;
            FPresenter->Paginate.TotalPages = paginasMostradas;
        }
        // A failed or empty read also restores the page number, so a move from page 2 to an empty
        // page 3 still shows page 2.
        if (!*lida || !table.Active() || table.RecordCount() == 0)
            FPresenter->Paginate.Page = APaginaMostrada;
        // Counted on the unfiltered table, before afterFillHistorico filters it.
        FPresenter->Paginate.CountList = table.Active() ? table.RecordCount() : 0;
        afterFillHistorico();
        // Turning paging back on last refreshes its labels with the restored or new values.
        setPaginacaoAtiva(true);
    };
    FFrameList.fillDados(!AAvisarVazia, TTypePosition::tpTop, etapa, true, true, false, QString());
}

void TFormBaseSubViewHistoricoRecebimento::setPaginacaoAtiva(bool AAtiva)
{
    // While a page is read its table is being filled: nothing may turn, search or filter it.
    // What the clerk gives meanwhile is held, as during any list's load.
    if (!AAtiva && RectangleHeader->isEnabled())
        HoldTypingWhileLoading(*RectangleHeader);
    RectangleHeader->setEnabled(AAtiva);
    if (AAtiva) {
        // Re-enabling ends the hold, and fillPaginacao decides which paging buttons are usable
        // again.
        EndTypingHold(*RectangleHeader);
        fillPaginacao();
        return;
    }
    // All four paging buttons are switched off directly, since they sit in the footer, outside the
    // header.
    for (TSpeedButton *button :
         { SpeedButtonFirst, SpeedButtonPrior, SpeedButtonNext, SpeedButtonLast })
        button->setEnabled(false);
}

void TFormBaseSubViewHistoricoRecebimento::SpeedButtonFirstClick()
{
    // Each paging button goes through changeDadosAndPaginate with its own kind; only First reads
    // without warning on an empty page.
    changeDadosAndPaginate(TPaginateControl::TPageButton::First);
}

void TFormBaseSubViewHistoricoRecebimento::SpeedButtonPriorClick()
{
    changeDadosAndPaginate(TPaginateControl::TPageButton::Prior);
}

void TFormBaseSubViewHistoricoRecebimento::SpeedButtonNextClick()
{
    changeDadosAndPaginate(TPaginateControl::TPageButton::Next);
}

void TFormBaseSubViewHistoricoRecebimento::SpeedButtonLastClick()
{
    changeDadosAndPaginate(TPaginateControl::TPageButton::Last);
}

void TFormBaseSubViewHistoricoRecebimento::fillPaginacao()
{
    // The paging control redraws its labels and buttons from the paging it was built with.
    FPaginateControl.ShowPage();
}
