#pragma once

#include "App.Base.Presenter.Report.h"

// The service-order reports: the clinical service authorisation, the service contract and three
// lists, over TOrdemServicoFilterClass.
class TOrdemServicoPresenterReport final : public TBasePresenterReport
{
public:
    const std::vector<TReportKind> &ReportKinds() const override;

protected:
    std::unique_ptr<TBaseServiceReport> CreateServiceReport() override;
    std::unique_ptr<TBaseFilterClass> CreateFilterReport() override;
};
