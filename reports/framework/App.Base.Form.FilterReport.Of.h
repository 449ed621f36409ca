#pragma once

#include "App.Base.Form.FilterReport.h"
#include "App.Base.Presenter.Report.h"

#include <memory>

// The typed road of a report window: it names its presenter, which the template creates and
// gives back as its own class; the window states its lines and filter controls.
//
//     class TFormCobrancaFilterReport final : public TFilterReportOf<TCobrancaPresenterReport>
template<class TPresenter>
class TFilterReportOf : public TFormBaseFilterReport
{
public:
    // Only after FormCreate.
    TPresenter &Presenter() const { return static_cast<TPresenter &>(PresenterReport()); }

protected:
    using TFormBaseFilterReport::TFormBaseFilterReport;

    std::unique_ptr<TBasePresenterReport> CreatePresenterReport() override
    {
        return TBasePresenterReport::Create<TPresenter>();
    }
};
