/*
 * Gives the contract document service its class name in the base.
 */
#include "App.ServiceReport.Contrato.h"

TContratoServiceReport::TContratoServiceReport()
    : TBaseServiceReport(QStringLiteral("TContratoServiceReport"))
{ }
