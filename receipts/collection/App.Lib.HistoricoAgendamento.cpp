/*
 * Prints a holder's scheduling history through a billing report window found by class name, and
 * offers that print as the one button of a small popup. The print sets a single property of the
 * report's filter by reflection and then prints a named resource. The popup's button runs the
 * print inside an exception guard, so a failed lookup, a filter without the property or a failed
 * print is reported from the click.
 */
#include "App.Lib.HistoricoAgendamento.h"

#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormMenuPrint.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.FilterClass.h"

#include "SysUtils.h"

void ImprimirHistoricoAgendamento(std::int64_t AIdPessoa)
{
    const auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
        QStringLiteral("TFormCobrancaFilterReport"), false);
    TBaseFilterClass &filter = report->ReportFilter();
    // The filter is reached by property name through its class info, so a filter class without
    // IdPessoa raises this error before anything prints.
    const TMemberInfo *idPessoa = filter.ClassInfo().FindProperty(u"IdPessoa");
    if (!idPessoa)
        throw Exception(QStringLiteral("ERROR:O filtro do relatório não possui IdPessoa."));
    const QString id = QString::number(AIdPessoa);
    // The id goes on both sides of '#': 42 becomes "42#42".
    idPessoa->SetValue(filter, TValue(id + u'#' + id));
    report->PrintReportByResource(QStringLiteral("historico-agendamento"));
}

void AbrirMenuHistoricoAgendamento(const QString &ATitulo, std::int64_t AIdPessoa)
{
    // A header entry first, then the print button; SetCloseAfterClick closes the popup once the
    // button has run.
    TFormMenuPrint::New()
        .TitleMenu(ATitulo)
        .AddButton(QStringLiteral("Impressões"), true)
        .AddButton(QStringLiteral("Histórico de Agendamento"), TNotifyEvent([AIdPessoa](QObject *) {
                       TDravikHandleException::Guard(
                           [AIdPessoa] { ImprimirHistoricoAgendamento(AIdPessoa); });
                   }))
        .SetCloseAfterClick(true)
        .Execute();
}
