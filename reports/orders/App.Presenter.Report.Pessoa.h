#pragma once

#include "App.Base.Presenter.Report.h"

// The client and supplier reports: two lists, the birthday letter and the birthday list, over
// TPessoaFilterClass.
class TPessoaPresenterReport final : public TBasePresenterReport
{
public:
    const std::vector<TReportKind> &ReportKinds() const override;

protected:
    std::unique_ptr<TBaseServiceReport> CreateServiceReport() override;
    std::unique_ptr<TBaseFilterClass> CreateFilterReport() override;
};
