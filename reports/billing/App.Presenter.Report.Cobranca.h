#pragma once

#include "App.Base.Presenter.Report.h"

class TCobrancaFilterClass;

// The billing reports: fifteen kinds over TCobrancaFilterClass. The two receipts obey the print
// switches of section API-REPORT of "zunta_conf.ini", read afresh for each receipt: Matricial
// sends the receipt as text to the printer, Recibo_A4 asks for the A4 receipt, Regra_Seq for the
// sequential view. A switch is on when its trimmed value holds a capital "S".
class TCobrancaPresenterReport final : public TBasePresenterReport
{
public:
    const std::vector<TReportKind> &ReportKinds() const override;
    TCobrancaFilterClass &Filter() const;

    // The receipts get the print switches; any other kind sends none and asks for a PDF.
    void BeforeChangeReport() override;

protected:
    std::unique_ptr<TBaseServiceReport> CreateServiceReport() override;
    std::unique_ptr<TBaseFilterClass> CreateFilterReport() override;

private:
    friend class TBasePresenterReport;
    TCobrancaPresenterReport() = default;

    void applyPrintSwitches();
};
