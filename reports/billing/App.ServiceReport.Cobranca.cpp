/*
 * Names the service report by its class name for the base, which supplies everything else.
 */
#include "App.ServiceReport.Cobranca.h"

TCobrancaServiceReport::TCobrancaServiceReport()
    : TBaseServiceReport(QStringLiteral("TCobrancaServiceReport"))
{ }
