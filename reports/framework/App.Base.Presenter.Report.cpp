/*
 * Implements the report presenter: the kind buttons it adds to the window's kind list, each paired
 * by position with its resource; the lookups from a button or a resource back to a kind; the
 * filter bindings, which it hands to the control manager; and the request and opening of a report
 * through the service. Initialize must run once after construction, before anything reaches the
 * service or the filter object. Buttons land in the kind list only if VertScrollBox is set before
 * CreateButtonsReport. RequestReport fills the service's file, and Preview then opens it or prints
 * it.
 */
#include "App.Base.Presenter.Report.h"

#include "App.Base.ServiceReport.h"
#include "App.Lib.Button.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Utils.h"

#include "Common.Base.FilterClass.h"

#include "ScrollBox.h"
#include "SysUtils.h"

TBasePresenterReport::TBasePresenterReport()
    : m_managerFilterControls(std::make_unique<TManagerControl>())
{ }

TBasePresenterReport::~TBasePresenterReport()
{
    // The buttons belong to the kind list; they go with it unless the list is still there.
    if (VertScrollBox)
        TAppUtils::ClearVertScroll(VertScrollBox);
}

void TBasePresenterReport::Initialize()
{
    // Until these two calls run, ServiceReport(), FilterReport(), CopyFilterControls,
    // RequestReport and Preview all dereference null pointers.
    m_serviceReport = CreateServiceReport();
    m_filterReport = CreateFilterReport();
}

const std::vector<std::unique_ptr<TItemControl>> &
TBasePresenterReport::ListFilterControlsFill() const
{
    return m_managerFilterControls->ListControlsFill();
}

void TBasePresenterReport::CreateButtonsReport(TNotifyEvent AKindClick)
{
    // The handler is stored before the buttons are made, because changeButtonsReport reads it from
    // the member and does not take it as an argument.
    m_kindClick = std::move(AKindClick);
    changeButtonsReport();
}

void TBasePresenterReport::changeButtonsReport()
{
    for (const TReportKind &kind : ReportKinds())
        AddButtonReport(kind.Title, kind.Resource, m_kindClick);
}

TSimpleButton *TBasePresenterReport::AddButtonReport(const QString &ATitle,
                                                     const QString &AResource,
                                                     TNotifyEvent AClick)
{
    // If no kind list is set, the button is created without a parent.
    auto *button = new TSimpleButton(false, VertScrollBox ? VertScrollBox->content() : nullptr);
    button->SetText(ATitle);
    // Names count from 1 in creation order while Order counts from 0: the third button added is
    // SimpleButton3 with Order 2.
    button->setObjectName(QStringLiteral("SimpleButton") + QString::number(m_buttons.size() + 1));
    button->Order = int(m_buttons.size());
    // This runs before the click handler, so by the time AClick runs the previous button is
    // already unchecked and ActiveButton points at the new one.
    button->SetOnBeforeClick([this](QObject *ASender) {
        if (ActiveButton)
            ActiveButton->SetIsChecked(false);
        ActiveButton = qobject_cast<TSimpleButton *>(ASender);
    });
    if (AClick)
        button->SetOnClick(std::move(AClick));
    // The two lists grow together, so index i of one pairs with index i of the other; ResourceOf
    // and FindButtonReport depend on that.
    m_buttons.append(button);
    m_resources.append(AResource);
    return button;
}

QString TBasePresenterReport::ResourceOf(const QObject *AButton) const
{
    // A null AButton matches nothing, and so does a destroyed button whose QPointer now reads
    // null.
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        if (AButton && m_buttons.at(i) == AButton)
            return m_resources.at(i);
    return QString();
}

const TReportKind *TBasePresenterReport::KindOf(const QObject *AButton) const
{
    const QString resource = ResourceOf(AButton);
    if (resource.isEmpty())
        return nullptr;
    // The pointer returned points into ReportKinds() and stays valid only as long as that vector
    // does; if two kinds share a resource, the first one wins.
    for (const TReportKind &kind : ReportKinds())
        if (kind.Resource == resource)
            return &kind;
    return nullptr;
}

TSimpleButton *TBasePresenterReport::FindButtonReport(const QString &AResource) const
{
    // The match is a substring match that ignores case: a search for "venda" matches both "Vendas"
    // and "ResumoVendas", and the one added first is returned. An empty name matches the first
    // live button.
    const QString wanted = AResource.toLower();
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        if (m_buttons.at(i) && m_resources.at(i).toLower().contains(wanted))
            return m_buttons.at(i);
    return nullptr;
}

void TBasePresenterReport::SetPropertiesControlFilters()
{
    m_managerFilterControls->setPropertiesControls();
    ClearFilters();
}

void TBasePresenterReport::ClearFilters()
{
    m_managerFilterControls->Clear();
}

TItemControl *TBasePresenterReport::FindItemFilterControl(const QString &AComponentName) const
{
    return m_managerFilterControls->FindItemControl(AComponentName);
}

QWidget *TBasePresenterReport::FindContainer(const QString &AComponentName) const
{
    // Containers that were destroyed are skipped, and the name comparison ignores case.
    for (const QPointer<QWidget> &container : ListContainer)
        if (container && container->objectName().compare(AComponentName, Qt::CaseInsensitive) == 0)
            return container;
    return nullptr;
}

bool TBasePresenterReport::ValidControls()
{
    return m_managerFilterControls->ValidControls();
}

void TBasePresenterReport::CheckActiveButton() const
{
    if (!ActiveButton)
        throw Exception(QStringLiteral("WARNING:Selecione um relatório."));
}

void TBasePresenterReport::CopyFilterControls()
{
    m_managerFilterControls->SetObjectFilterFromValueControl(*m_filterReport, false);
}

void TBasePresenterReport::RequestReport(const QString &AResource)
{
    // The hook runs before the service call, so it can still adjust the filter object the service
    // sends.
    BeforeRequestReport();
    m_serviceReport->ChangeReport(AResource, m_filterReport.get());
}

void TBasePresenterReport::Preview()
{
    if (m_serviceReport->PrintTXT)
        TAppUtils::PrintFileTXT(m_serviceReport->FilePath());
    else {
        bool opened = false;
        try {
            opened = TAppUtils::OpenFile(m_serviceReport->FilePath());
        } catch (...) {
            // The step ended while the desktop's opener was asked (its window closed): whatever
            // the opener started may still be reading the file.
            m_serviceReport->KeepFile();
            throw;
        }
        if (!opened)
            m_serviceReport->KeepFile();
    }
}
