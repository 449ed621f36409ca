/*
 * Describes the client and supplier reports. Each kind pairs a caption and a resource with the
 * filter-window lines it uses and one extra setting for the no-link check box. The factories
 * supply the matching service and filter objects.
 */
#include "App.Presenter.Report.Pessoa.h"

#include "App.ServiceReport.Pessoa.h"
#include "Common.FilterClass.Pessoa.h"

namespace {

// "Clientes Sem Vinculação API?" unticked, shown only where it means something.
TReportExtra pessoaReportSemIntegracao(bool AVisible)
{
    // Every kind resets the box to "FALSE", so a tick made under the integration kind does not
    // carry over to the kinds that hide the box.
    return { QStringLiteral("CheckBoxSemIntegracao"), AVisible, QStringLiteral("FALSE") };
}

} // namespace

const std::vector<TReportKind> &TPessoaPresenterReport::ReportKinds() const
{
    static const std::vector<TReportKind> kinds = {
        { QStringLiteral("Listagem Simples"),
          QStringLiteral("listagem-simples"),
          { 1, 2 },
          { pessoaReportSemIntegracao(false) } },
        { QStringLiteral("Integração API"),
          QStringLiteral("listagem-integracao"),
          { 1 },
          { pessoaReportSemIntegracao(true) } },
        { QStringLiteral("Carta de Aniversário"),
          QStringLiteral("carta-aniversario"),
          { 1, 3 },
          { pessoaReportSemIntegracao(false) } },
        { QStringLiteral("Listagem de Aniversariantes"),
          QStringLiteral("listagem-aniversario"),
          { 1, 3 },
          { pessoaReportSemIntegracao(false) } },
    };
    return kinds;
}

std::unique_ptr<TBaseServiceReport> TPessoaPresenterReport::CreateServiceReport()
{
    return std::make_unique<TPessoaServiceReport>();
}

std::unique_ptr<TBaseFilterClass> TPessoaPresenterReport::CreateFilterReport()
{
    return std::make_unique<TPessoaFilterClass>();
}
