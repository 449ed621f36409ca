/*
 * Names the client and supplier report service to its base by class name.
 */
#include "App.ServiceReport.Pessoa.h"

TPessoaServiceReport::TPessoaServiceReport()
    : TBaseServiceReport(QStringLiteral("TPessoaServiceReport"))
{ }
