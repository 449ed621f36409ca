#pragma once

#include "Events.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TAniIndicator;
class TBaseFilterClass;
class TBaseServiceReport;
class TItemControl;
class TManagerControl;
class TSimpleButton;
class TVertScrollBox;

// One setting a report kind applies once its lines are shown: the control or layout of that
// name shown or hidden (a bound filter control with its caption) and, when Value is given, a
// bound control set to it ("TRUE", "FALSE").
struct TReportExtra
{
    QString Name;
    bool Visible = true;
    // Empty when a kind leaves it out.
    QString Value {};
};

// One report kind of a family: its button's title, its resource (the last segment of the
// request path), the numbers of the filter lines it shows from top to bottom and its extra
// settings in the order they apply.
struct TReportKind
{
    QString Title;
    QString Resource;
    std::vector<int> Lines;
    // Empty when a kind leaves it out.
    std::vector<TReportExtra> Extras {};
};

// The presenter half of every report window: it owns the family's report service and filter
// object, the bindings of the filter controls and the kind buttons it puts into the window's kind
// list. A report is one download of the chosen kind with the filter object as body, opened with
// the desktop afterwards (or sent raw to the printer when the service asks for text).
//
// A family names its service, filter and kinds; creation is in two phases (Create<P>()), as the
// constructor cannot reach those overrides. Main thread only, except RequestReport.
class TBasePresenterReport
{
public:
    virtual ~TBasePresenterReport();
    TBasePresenterReport(const TBasePresenterReport &) = delete;
    TBasePresenterReport &operator=(const TBasePresenterReport &) = delete;

    template<class P>
    static std::unique_ptr<P> Create()
    {
        std::unique_ptr<P> presenter(new P());
        presenter->Initialize();
        return presenter;
    }

    TBaseServiceReport &ServiceReport() const { return *m_serviceReport; }
    TBaseFilterClass &FilterReport() const { return *m_filterReport; }
    TManagerControl &ManagerFilterControls() const { return *m_managerFilterControls; }
    const std::vector<std::unique_ptr<TItemControl>> &ListFilterControlsFill() const;

    // The kind chosen last; null until one is.
    QPointer<TSimpleButton> ActiveButton;
    // The window's kind list, parent of the kind buttons, and its busy indicator.
    QPointer<TVertScrollBox> VertScrollBox;
    TAniIndicator *AniIndicatorLoading = nullptr;
    // The window's filter layout lines and inner layouts, in the family's order (not owned).
    QList<QPointer<QWidget>> ListContainer;
    // The kind was chosen by code (PrintReportByResource): the filter object goes out as the
    // caller filled it. Never reset.
    bool IsReportByResource = false;

    // The family's kinds in display order.
    virtual const std::vector<TReportKind> &ReportKinds() const = 0;
    // Creates the kind buttons (changeButtonsReport), each running AKindClick after it became
    // the active one.
    void CreateButtonsReport(TNotifyEvent AKindClick);
    // A kind button of the list: the title, the resource, the selection handler before the click
    // handler (when given).
    TSimpleButton *
    AddButtonReport(const QString &ATitle, const QString &AResource, TNotifyEvent AClick = {});
    const QList<QPointer<TSimpleButton>> &ButtonsReport() const { return m_buttons; }
    // The resource and kind of a button of the list; empty and null for anything else.
    QString ResourceOf(const QObject *AButton) const;
    const TReportKind *KindOf(const QObject *AButton) const;
    // The first button, in display order, whose resource contains the name (letter case aside);
    // null when none does.
    TSimpleButton *FindButtonReport(const QString &AResource) const;

    // The filter controls prepared (look, handlers, tab order) and cleared to their defaults.
    void SetPropertiesControlFilters();
    virtual void ClearFilters();
    TItemControl *FindItemFilterControl(const QString &AComponentName) const;
    QWidget *FindContainer(const QString &AComponentName) const;
    // The required, visible and enabled filter controls are filled; raises the joined messages.
    bool ValidControls();

    // "WARNING:Selecione um relatório." without a chosen kind.
    void CheckActiveButton() const;
    // The filter controls into the filter object, hidden ones too.
    void CopyFilterControls();
    // The download of the kind for the filter object as it stands: BeforeRequestReport, then the
    // service. Touches no widget; runs on a worker for Gerar.
    void RequestReport(const QString &AResource);
    // Opens the downloaded file, or sends it raw to the printer when the service asked for text.
    // A file that no program opened is kept in "temp", and so is one whose window closed while
    // the desktop was asked to open it. Main thread.
    void Preview();

    // First step of every request, on the calling thread.
    virtual void BeforeChangeReport() { }
    // Runs after the filter controls were copied, before the download (on the worker for Gerar).
    virtual void BeforeRequestReport() { }

protected:
    TBasePresenterReport();
    void Initialize();

    virtual std::unique_ptr<TBaseServiceReport> CreateServiceReport() = 0;
    virtual std::unique_ptr<TBaseFilterClass> CreateFilterReport() = 0;
    // The family's kind buttons in display order; by default one per entry of ReportKinds().
    virtual void changeButtonsReport();

private:
    std::unique_ptr<TManagerControl> m_managerFilterControls;
    std::unique_ptr<TBaseServiceReport> m_serviceReport;
    std::unique_ptr<TBaseFilterClass> m_filterReport;
    QList<QPointer<TSimpleButton>> m_buttons;
    QList<QString> m_resources;
    TNotifyEvent m_kindClick;
};
