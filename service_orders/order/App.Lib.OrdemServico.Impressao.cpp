/*
 * Prints one service order's document through the report window created by class name. The
 * window's filter must be the service-order filter. Its id range is set to that single order, and
 * the services flag is set only when given.
 */
#include "App.Lib.OrdemServico.Impressao.h"

#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.CreateView.h"
#include "Common.FilterClass.OrdemServico.h"

#include "SysUtils.h"

void ImprimirOrdemServico(std::int64_t AIdOrdemServico,
                          const QString &AResource,
                          const QString &AMostrarServicos)
{
    const auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
        QStringLiteral("TFormOrdemServicoFilterReport"), false);
    auto *filter = dynamic_cast<TOrdemServicoFilterClass *>(&report->ReportFilter());
    if (!filter)
        throw Exception(QStringLiteral("ERROR:O filtro do relatório não é o da ordem de serviço."));
    const QString id = QString::number(AIdOrdemServico);
    // For order 7 this gives "7#7".
    filter->IdOrdemServico = id + u'#' + id;
    if (!AMostrarServicos.isEmpty())
        filter->MostrarServicos = AMostrarServicos;
    report->PrintReportByResource(AResource);
}
