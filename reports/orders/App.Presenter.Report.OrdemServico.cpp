/*
 * Describes the service-order reports to the base presenter. ReportKinds gives each kind a
 * caption, a resource and the filter-window lines it uses, and the two factories give the base a
 * new service object and filter object.
 */
#include "App.Presenter.Report.OrdemServico.h"

#include "App.ServiceReport.OrdemServico.h"
#include "Common.FilterClass.OrdemServico.h"

const std::vector<TReportKind> &TOrdemServicoPresenterReport::ReportKinds() const
{
    static const std::vector<TReportKind> kinds = {
        { QStringLiteral("Autorização de Serviço Clínico"),
          QStringLiteral("autorizacao-servico-clinico"),
          { 1, 2, 3, 4, 5 } },
        { QStringLiteral("Contrato de Prestação de Serviço"),
          QStringLiteral("contrato-prestacao-servico"),
          { 1, 2, 3, 4, 5, 6 } },
        { QStringLiteral("Listagem de Óbitos"), QStringLiteral("listagem-simples-obito"), { 5 } },
        { QStringLiteral("Listagem de Serviços"),
          QStringLiteral("listagem-simples-servico-clinico"),
          { 1, 2, 3, 4, 5 } },
        { QStringLiteral("Listagem Analítica de Serviços Clínicos"),
          QStringLiteral("listagem-analitica-servico-clinico"),
          { 1, 2, 3, 4, 5 } },
    };
    return kinds;
}

std::unique_ptr<TBaseServiceReport> TOrdemServicoPresenterReport::CreateServiceReport()
{
    return std::make_unique<TOrdemServicoServiceReport>();
}

std::unique_ptr<TBaseFilterClass> TOrdemServicoPresenterReport::CreateFilterReport()
{
    return std::make_unique<TOrdemServicoFilterClass>();
}
