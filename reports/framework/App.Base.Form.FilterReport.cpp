/*
 * Builds the shared report window: a left column of kind buttons, a right area of numbered filter
 * lines, and an action bar with Gerar and Limpar. FormCreate creates the presenter, has it create
 * the kind buttons, registers the lines, lets the subclass create its filter controls, and then
 * records the visibility of every managed widget. Clicking a kind restores that recording, clears
 * the filters, and stacks the kind's lines and extras. Gerar validates, runs the subclass's
 * pre-step, and downloads the document; the result is opened only if the same window still holds
 * the same presenter.
 */
#include "App.Base.Form.FilterReport.h"

#include "App.Base.Presenter.Report.h"

#include "App.Base.Presenter.h"
#include "App.Base.ServiceReport.h"
#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Theme.h"

#include "Common.Base.FilterClass.h"

#include "Align.h"
#include "AniIndicator.h"
#include "CheckBox.h"
#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "DateEdit.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <atomic>

namespace {

TRectangle *filterReportActionButton(QWidget *AParent,
                                     const QString &AName,
                                     const QString &ACaption,
                                     TLabel *&ALabel,
                                     std::function<void()> AClick)
{
    // The button is named "Rectangle" plus AName and is right-aligned at 149 by 51. The click
    // callback is moved into the rectangle's OnClick handler.
    auto *button = new TRectangle(AParent, QStringLiteral("Rectangle") + AName);
    button->setAlign(TAlignLayout::Right);
    button->setSize(149, 51);
    button->setMargins(0, 8, 16, 8);
    button->setStrokeColor(TAlphaColors::Null);
    button->setCursor(Qt::PointingHandCursor);
    button->OnClick = [click = std::move(AClick)](QObject *) { click(); };

    // The label fills the button and does not take hits, so clicking the text reaches the
    // rectangle. It is returned through ALabel so the caller's field points at it.
    ALabel = new TLabel(button, QStringLiteral("Label") + AName);
    ALabel->setAlign(TAlignLayout::Client);
    ALabel->setHorzAlign(TTextAlign::Center);
    ALabel->setFontColor(TAlphaColors::White);
    ALabel->setFontSize(18);
    ALabel->setText(ACaption);
    ALabel->setHitTest(false);
    return button;
}

// The widget's own visibility flag, also in a window never shown (whose children all read as
// hidden until it is).
bool filterReportShown(const QWidget *AWidget)
{
    // A widget counts as hidden only when it is hidden and that state was set on it explicitly. A
    // child that was never explicitly shown or hidden reads as shown, even while its window has
    // not yet appeared.
    return !(AWidget->isHidden() && AWidget->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// A filter line, which every kind's hide step hides before it shows its own.
bool filterReportLine(const QWidget *AWidget)
{
    // ApplyKindLayout places lines itself, so they are kept out of the recorded layout.
    return AWidget->objectName().startsWith(QStringLiteral("LayoutLinha"));
}

// "12,5 MB" of a byte count.
QString filterReportMegabytes(qint64 ABytes)
{
    // Converts bytes to base-1024 megabytes with one decimal and a decimal comma: 13107200 bytes
    // gives 12.5 and then "12,5 MB".
    return QString::number(double(ABytes) / (1024.0 * 1024.0), 'f', 1).replace(u'.', u',')
        + QStringLiteral(" MB");
}

} // namespace

TFormBaseFilterReport::TFormBaseFilterReport(const QString &AClassName, QWidget *AParent)
    : TFormBaseView(AClassName, AParent)
{
    resize(1100, 640);

    // The left column holds a header strip above a scroll box. FormCreate hands the scroll box to
    // the presenter, which fills it with the kind buttons.
    LayoutReport = new TLayout(LayoutControlsForm, QStringLiteral("LayoutReport"));
    LayoutReport->setAlign(TAlignLayout::Left);
    LayoutReport->setWidth(330);
    LayoutReport->setMargins(8, 8, 0, 8);

    RectangleRelatorio = new TRectangle(LayoutReport, QStringLiteral("RectangleRelatorio"));
    RectangleRelatorio->setAlign(TAlignLayout::Top);
    RectangleRelatorio->setHeight(35);
    RectangleRelatorio->setStrokeColor(TAlphaColors::Null);
    RectangleRelatorio->setRadius(5, 5);
    RectangleRelatorio->setCorners(TCorners(TCorner::TopLeft) | TCorner::TopRight);

    LabelRelatorio = new TLabel(RectangleRelatorio, QStringLiteral("LabelRelatorio"));
    LabelRelatorio->setAlign(TAlignLayout::Client);
    LabelRelatorio->setHorzAlign(TTextAlign::Center);
    LabelRelatorio->setFontSize(16);
    LabelRelatorio->setText(QStringLiteral("RELATÓRIOS"));

    RectangleBackgroundReport
        = new TRectangle(LayoutReport, QStringLiteral("RectangleBackgroundReport"));
    RectangleBackgroundReport->setAlign(TAlignLayout::Client);
    RectangleBackgroundReport->setStrokeColor(TAlphaColors::Null);

    VertScrollBoxReport
        = new TVertScrollBox(RectangleBackgroundReport, QStringLiteral("VertScrollBoxReport"));
    VertScrollBoxReport->setAlign(TAlignLayout::Client);

    // The right area has the action bar docked at the bottom, and the filter lines scroll above
    // it.
    LayoutControls = new TLayout(LayoutControlsForm, QStringLiteral("LayoutControls"));
    LayoutControls->setAlign(TAlignLayout::Client);
    LayoutControls->setMargins(8, 8, 8, 0);

    RectangleActionReport = new TRectangle(LayoutControls, QStringLiteral("RectangleActionReport"));
    RectangleActionReport->setAlign(TAlignLayout::Bottom);
    RectangleActionReport->setHeight(67);
    RectangleActionReport->setStrokeColor(TAlphaColors::Null);
    RectangleActionReport->setFillColor(TAlphaColors::Null);

    RectangleGerar = filterReportActionButton(RectangleActionReport,
                                              QStringLiteral("Gerar"),
                                              QStringLiteral("Gerar"),
                                              LabelGerar,
                                              [this] { RectangleGerarClick(); });
    RectangleLimpar = filterReportActionButton(RectangleActionReport,
                                               QStringLiteral("Limpar"),
                                               QStringLiteral("Limpar"),
                                               LabelLimpar,
                                               [this] { RectangleLimparClick(); });
    // Gerar is the rightmost.
    RectangleGerar->setPositionX(1000);
    RectangleLimpar->setPositionX(800);

    RadioButtonViewPrint
        = new TRadioButton(RectangleActionReport, QStringLiteral("RadioButtonViewPrint"));
    RadioButtonViewPrint->setText(QStringLiteral("Visualizar"));
    RadioButtonViewPrint->setAlign(TAlignLayout::Left);
    RadioButtonViewPrint->setWidth(110);
    RadioButtonViewPrint->setMargins(16, 0, 0, 0);
    // Visualizar starts checked. FormCreate hides RadioButtonPrint, and gerar treats both choices
    // the same way.
    RadioButtonViewPrint->setChecked(true);
    RadioButtonPrint = new TRadioButton(RectangleActionReport, QStringLiteral("RadioButtonPrint"));
    RadioButtonPrint->setText(QStringLiteral("Imprimir"));
    RadioButtonPrint->setAlign(TAlignLayout::Left);
    RadioButtonPrint->setWidth(110);
    RadioButtonPrint->setPositionX(200);

    VertScrollBoxControls
        = new TVertScrollBox(LayoutControls, QStringLiteral("VertScrollBoxControls"));
    VertScrollBoxControls->setAlign(TAlignLayout::Client);

    // The indicator is raised above the children created above and stays hidden until work runs;
    // FormCreate passes it to the presenter.
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
}

TFormBaseFilterReport::~TFormBaseFilterReport()
{
    ReleasePrincipal();
    // The presenter frees the kind buttons and, with its service, the downloaded file.
    m_presenterReport.reset();
}

void TFormBaseFilterReport::FormCreate()
{
    TFormBaseView::FormCreate();
    // The order is required. The presenter must exist before buttons and lines bind to it. Lines
    // become presenter containers before CreateFilterControls fills them.
    // SetPropertiesControlFilters runs before the recording so its visibility changes are
    // captured.
    m_presenterReport = CreatePresenterReport();
    TBasePresenterReport &presenter = *m_presenterReport;
    presenter.VertScrollBox = VertScrollBoxReport;
    presenter.AniIndicatorLoading = AniIndicatorLoading;
    presenter.CreateButtonsReport([this](QObject *AButton) { kindClicked(AButton); });
    RegisterLayoutLines();
    CreateFilterControls();
    presenter.SetPropertiesControlFilters();
    RadioButtonPrint->setVisible(false);
    // This recording is the baseline that every kind click and every Limpar returns to before
    // applying a kind.
    recordWholeLayout();
}

void TFormBaseFilterReport::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    // Both action buttons are registered under the view permission before they are coloured.
    AddPermissionVisualizar(RectangleGerar);
    AddPermissionVisualizar(RectangleLimpar);
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    const TColorApp &color = theme.ColorApp();
    const TFontApp &fonts = theme.FontApp();
    for (TRectangle *button : { RectangleGerar, RectangleLimpar })
        button->setFillColor(color.PrimaryColor);
    RectangleRelatorio->setFillColor(color.StatusBarColor);
    RectangleBackgroundReport->setFillColor(color.BackgroundColor);
    LabelRelatorio->setTextFont(fonts.SecondaryFont());
    LabelRelatorio->setFontSize(16);
    LabelRelatorio->setFontColor(color.TextPrimaryColor);
    for (TRadioButton *radio : { RadioButtonViewPrint, RadioButtonPrint }) {
        radio->setTextFont(fonts.PrimaryFont());
        radio->setFontColor(color.TextPrimaryColor);
    }
}

TLayout *TFormBaseFilterReport::AddLayoutLine(int ANumber, int AHeight)
{
    auto *line = new TLayout(VertScrollBoxControls->content(),
                             QStringLiteral("LayoutLinha") + QString::number(ANumber));
    line->setAlign(TAlignLayout::Top);
    line->setHeight(AHeight);
    line->setPositionY(ANumber * 1000);
    m_lines.append(line);
    return line;
}

TItemControlBuilder TFormBaseFilterReport::BindLookup(TEdit *AEdit,
                                                      const QString &ATitle,
                                                      TLabel *ACaption,
                                                      const QString &AClass,
                                                      const QString &AFix) const
{
    // Bindings go through the presenter's filter-control manager, so they can only be made after
    // FormCreate has created the presenter.
    return ::BindLookup(
        PresenterReport().ManagerFilterControls(), AEdit, ATitle, ACaption, AClass, AFix);
}

TItemControlBuilder TFormBaseFilterReport::BindDefault(QWidget *AControl,
                                                       const QString &ATitle,
                                                       const char *ADefault) const
{
    TItemControlBuilder builder = PresenterReport().ManagerFilterControls().Bind(AControl, ATitle);
    // ADefault is read as Latin-1 text.
    builder.Default(QString::fromLatin1(ADefault));
    return builder;
}

void TFormBaseFilterReport::BindData(TDateEdit *AEdit,
                                     const QString &ATitle,
                                     TLabel *ACaption) const
{
    PresenterReport().ManagerFilterControls().Bind(AEdit, ATitle).Caption(ACaption);
}

void TFormBaseFilterReport::BindMunicipioBairro(TEdit *AMunicipio,
                                                TLabel *ACaptionMunicipio,
                                                TEdit *ABairro,
                                                TLabel *ACaptionBairro,
                                                const QString &ATituloMunicipio) const
{
    BindLookup(
        AMunicipio, ATituloMunicipio, ACaptionMunicipio, QStringLiteral("TPesquisaMunicipio"));
    BindLookup(
        ABairro, QStringLiteral("Bairro"), ACaptionBairro, QStringLiteral("TPesquisaBairro"));
}

// This is a linear search by name. It returns nullptr for a number that was never added, and
// ApplyKindLayout skips such numbers silently.
TLayout *TFormBaseFilterReport::LayoutLine(int ANumber) const
{
    const QString name = QStringLiteral("LayoutLinha") + QString::number(ANumber);
    for (TLayout *line : m_lines)
        if (line->objectName() == name)
            return line;
    return nullptr;
}

void TFormBaseFilterReport::RegisterLayoutLines()
{
    // Each line becomes a presenter container, so ApplyKindLayout can find it by its "LayoutLinha"
    // name and hide it.
    for (TLayout *line : m_lines)
        PresenterReport().ListContainer.append(line);
}

void TFormBaseFilterReport::ShowLeftInOrder(const QList<QWidget *> &AAll,
                                            const QList<QWidget *> &AShown)
{
    // Members of AAll that are not in AShown are hidden. The members of AShown are then placed
    // left to right in list order with a 1-pixel gap, each keeping its y; widths of 100 and 50
    // give x = 0 and x = 101.
    for (QWidget *widget : AAll)
        if (!AShown.contains(widget))
            widget->setVisible(false);
    int x = 0;
    for (QWidget *widget : AShown) {
        SetPosition(widget, QPoint(x, widget->y()));
        widget->setVisible(true);
        x += widget->width() + 1;
    }
}

void TFormBaseFilterReport::recordWholeLayout()
{
    TBasePresenterReport &presenter = PresenterReport();
    // Collects every container that is not a line, every filter control and its caption, and every
    // kind's extra that is not a filter control (looked up as a container first, then as a child
    // widget by name). Each widget is added once, with whether it reads as shown now. Extras that
    // are filter controls are left out because ApplyKindLayout sets them through their items.
    QList<QWidget *> widgets;
    const auto add = [&widgets](QWidget *AWidget) {
        if (AWidget && !filterReportLine(AWidget) && !widgets.contains(AWidget))
            widgets << AWidget;
    };
    for (const QPointer<QWidget> &container : presenter.ListContainer)
        add(container);
    for (const std::unique_ptr<TItemControl> &item : presenter.ListFilterControlsFill()) {
        add(item->Control());
        add(item->CaptionControl);
    }
    for (const TReportKind &kind : presenter.ReportKinds())
        for (const TReportExtra &extra : kind.Extras)
            if (!presenter.FindItemFilterControl(extra.Name)) {
                add(presenter.FindContainer(extra.Name));
                add(findChild<QWidget *>(extra.Name));
            }
    m_wholeLayout.clear();
    for (QWidget *widget : widgets)
        m_wholeLayout.append({ widget, filterReportShown(widget) });
}

void TFormBaseFilterReport::restoreWholeLayout()
{
    // Only widgets whose visibility has changed are touched. Null entries, and widgets that
    // KeepsVisibilityAcrossKinds keeps, are skipped.
    for (const TWholeLayoutItem &item : m_wholeLayout)
        if (item.Widget && !KeepsVisibilityAcrossKinds(item.Widget)
            && filterReportShown(item.Widget) != item.Shown)
            item.Widget->setVisible(item.Shown);
}

void TFormBaseFilterReport::kindClicked(QObject *AButton)
{
    // A click on any object that is not a kind button does nothing.
    const TReportKind *kind = PresenterReport().KindOf(AButton);
    if (!kind)
        return;
    // What an earlier kind hid or showed does not outlast it; the lines keep their visibility for
    // the clear step, which may read it, until the hide step.
    restoreWholeLayout();
    ClearFiltersForKind(*kind);
    ApplyKindLayout(*kind);
}

void TFormBaseFilterReport::ClearFiltersForKind(const TReportKind &)
{
    // By default every filter is cleared, whatever the kind; overrides receive the kind.
    PresenterReport().ClearFilters();
}

void TFormBaseFilterReport::ApplyKindLayout(const TReportKind &AKind)
{
    TBasePresenterReport &presenter = PresenterReport();
    // Every registered line is hidden first. Only the kind's lines are then shown, stacked from y
    // 0 in the kind's order with a 1-pixel gap: lines {5, 12, 16} with heights 40, 40 and 60 land
    // at y 0, 41 and 82.
    for (const QPointer<QWidget> &container : presenter.ListContainer)
        if (container && container->objectName().startsWith(QStringLiteral("LayoutLinha")))
            container->setVisible(false);
    int y = 0;
    for (const int number : AKind.Lines) {
        if (TLayout *line = LayoutLine(number)) {
            line->setPositionY(y);
            line->setVisible(true);
            y += line->height() + 1;
        }
    }
    for (const TReportExtra &extra : AKind.Extras) {
        // An extra that names a filter control goes through its item. A non-empty value is set,
        // while an empty one leaves the content as it is; the visibility is set either way.
        if (TItemControl *item = presenter.FindItemFilterControl(extra.Name)) {
            if (!extra.Value.isEmpty())
                item->SetValueControl(extra.Value);
            item->SetVisible(extra.Visible);
            continue;
        }
        // Otherwise the name is looked up as a container, then as any child widget. Names that
        // match neither are skipped.
        QWidget *widget = presenter.FindContainer(extra.Name);
        if (!widget)
            widget = findChild<QWidget *>(extra.Name);
        if (!widget)
            continue;
        // A left-aligned widget that is being shown is moved past the rightmost shown left-aligned
        // sibling: siblings ending at x 120 and x 250 put it at x 251.
        if (extra.Visible && GetAlign(widget) == TAlignLayout::Left && widget->parentWidget()) {
            // Shown after what its line already shows.
            int x = 0;
            for (QWidget *sibling : widget->parentWidget()->findChildren<QWidget *>(
                     QString(), Qt::FindDirectChildrenOnly))
                if (sibling != widget && filterReportShown(sibling)
                    && GetAlign(sibling) == TAlignLayout::Left)
                    x = std::max(x, sibling->x() + sibling->width() + 1);
            SetPosition(widget, QPoint(x, widget->y()));
        }
        widget->setVisible(extra.Visible);
    }
}

void TFormBaseFilterReport::RectangleGerarClick()
{
    TDravikHandleException::Guard([this] { gerar(); });
}

void TFormBaseFilterReport::gerar()
{
    // Validation runs first, then the subclass's pre-step, then the request, always in that order.
    PresenterReport().ValidControls();
    BeforeGenerateReport();
    // "Visualizar" and "Imprimir" ask for the same: the document opened.
    generateReport();
}

void TFormBaseFilterReport::RectangleLimparClick()
{
    TDravikHandleException::Guard([this] {
        TBasePresenterReport &presenter = PresenterReport();
        // Clearing runs the lookups' clear handlers, which show lines and parts of lines: the
        // chosen kind's layout is applied again after it, on the road its click takes.
        restoreWholeLayout();
        presenter.ClearFilters();
        // The kind's layout is reapplied only if a kind is active; before any kind has been
        // clicked, the layout stays as restoreWholeLayout left it.
        if (const TReportKind *kind = presenter.KindOf(presenter.ActiveButton))
            ApplyKindLayout(*kind);
    });
}

void TFormBaseFilterReport::generateReport()
{
    TBasePresenterReport &presenter = PresenterReport();
    presenter.CheckActiveButton();
    presenter.BeforeChangeReport();
    // The resource is that of the active kind button, read after the two presenter steps above.
    const QString resource = presenter.ResourceOf(presenter.ActiveButton);
    TBaseServiceReport &service = presenter.ServiceReport();

    // The download holds the presenter (its service, filter and file) until it ends, also when
    // the window goes meanwhile; only the window that asked opens the file.
    const std::shared_ptr<TBasePresenterReport> download = m_presenterReport;
    if (presenter.IsReportByResource) {
        // The caller waits: the filter object goes out exactly as it filled it. This window is
        // never shown: the document is asked for under the busy sign of the window the clerk
        // acts in, whose close is taken meanwhile and ends the step here, before the document
        // opens.
        service.ProgressReceived = {};
        // The resource is captured by reference, which holds only because this frame waits until
        // the request returns.
        TBasePresenter::runOffMainThread([download, &resource] {
            download->ServiceReport().ChangeReport(resource, &download->FilterReport());
        });
        // The file is opened directly here, since the request has already finished.
        presenter.Preview();
        return;
    }

    // Only this path copies the controls into the filter object; the by-resource path above leaves
    // the object as the caller filled it.
    presenter.CopyFilterControls();
    // At most one update of the overlay per megabyte, each on the main thread, and none once
    // the window has gone.
    auto shown = std::make_shared<std::atomic<qint64>>(0);
    // The atomic counter is shared by every copy of the callback, so the callback can run on any
    // thread.
    const QPointer<TFormBaseFilterReport> self(this);
    service.ProgressReceived = [self, shown](qint64 AReceived) {
        // For example, with 0 shown, 500 KB is skipped and 1.2 MB stores its count and updates the
        // overlay; the next update then needs about 2.2 MB.
        if (AReceived - shown->load() < 1024 * 1024)
            return;
        shown->store(AReceived);
        // The update is queued to the application object's thread. The QPointer check drops it if
        // the window has been destroyed in the meantime.
        QMetaObject::invokeMethod(
            qApp,
            [self, AReceived] {
                if (self)
                    self->showProgress(AReceived);
            },
            Qt::QueuedConnection);
    };
    // The request keeps its own copy of the resource and its own reference to the presenter. The
    // finish step opens the file only if this window still exists and still holds that same
    // presenter.
    RunLongAction([download, resource] { download->RequestReport(resource); },
                  [self, download] {
                      if (self && self->m_presenterReport == download)
                          TDravikHandleException::Guard([&download] { download->Preview(); });
                  });
}

void TFormBaseFilterReport::showProgress(qint64 AReceived)
{
    // The overlay of this window's download: the only long action it runs.
    if (TFormContainer *overlay = TFormContainer::ShowingWaitOverlay())
        overlay->SetWaitText(QStringLiteral("Recebendo o relatório: ")
                             + filterReportMegabytes(AReceived));
}

TBaseFilterClass &TFormBaseFilterReport::ReportFilter()
{
    return PresenterReport().FilterReport();
}

void TFormBaseFilterReport::PrintReportByResource(const QString &AResource)
{
    // A resource with no kind button returns without error and without a request.
    TSimpleButton *button = PresenterReport().FindButtonReport(AResource);
    if (!button)
        return;
    // The kind's own click: it becomes the chosen one and its layout applies.
    if (const TNotifyEvent before = button->OnBeforeClick())
        before(button);
    button->SetIsChecked(true);
    if (const TNotifyEvent click = button->OnClick())
        click(button);
    // The flag is set after the click, so the kind's filter clear has already run. gerar then
    // takes the path in generateReport that sends the object as the caller filled it.
    PresenterReport().IsReportByResource = true;
    // A failure is told here; the close of the window the clerk acts in, taken while the
    // document was asked for, ends the caller's step too.
    TDravikHandleException::GuardPart([this] { gerar(); });
}
