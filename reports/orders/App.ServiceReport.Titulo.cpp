/*
 * Names the financial-title report service to its base by class name.
 */
#include "App.ServiceReport.Titulo.h"

TTituloServiceReport::TTituloServiceReport()
    : TBaseServiceReport(QStringLiteral("TTituloServiceReport"))
{ }
