#pragma once

#include "App.Base.Presenter.Report.h"

// The contract reports: fifteen kinds over TContratoFilterClass. "Vendedor" defaults to the
// logged-in user's staff member, when the user is one.
class TContratoPresenterReport final : public TBasePresenterReport
{
public:
    const std::vector<TReportKind> &ReportKinds() const override;

    // The filter controls back to their defaults, "Vendedor" to the user's staff member.
    void ClearFilters() override;
    // "Vendedor" given the user's staff member; left empty for a user who is none.
    void SetVendedorPadrao();

protected:
    std::unique_ptr<TBaseServiceReport> CreateServiceReport() override;
    std::unique_ptr<TBaseFilterClass> CreateFilterReport() override;
};
