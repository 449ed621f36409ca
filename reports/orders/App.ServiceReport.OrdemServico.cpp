/*
 * Names the service-order report service to its base by class name.
 */
#include "App.ServiceReport.OrdemServico.h"

TOrdemServicoServiceReport::TOrdemServicoServiceReport()
    : TBaseServiceReport(QStringLiteral("TOrdemServicoServiceReport"))
{ }
