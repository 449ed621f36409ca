/*
 * Prints one report by resource through a hidden report window, filling its filter by property
 * name first.
 */
#include "App.Lib.ImpressaoRelatorio.h"

#include "App.Interf.Form.CobrancaFilterReport.h"

#include "App.Lib.CreateView.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.FilterClass.h"

#include "SysUtils.h"

void ImprimirRelatorioPorRecurso(const QString &AFormClassName,
                                 const QString &AResource,
                                 const QList<QPair<QString, QString>> &AFiltro)
{
    // false creates the window without showing it.
    const auto report = CreateViewByClassName<IFormCobrancaFilterReport>(AFormClassName, false);
    TBaseFilterClass &filter = report->ReportFilter();
    for (const auto &[nome, valor] : AFiltro) {
        // Properties are found by name; an unknown name throws after earlier pairs were already
        // set, but before any print is asked.
        const TMemberInfo *property = filter.ClassInfo().FindProperty(nome);
        if (!property)
            throw Exception(
                Format(QStringLiteral("ERROR:O filtro do relatório não possui %s."), { nome }));
        // The text is set exactly as given, for example "15#15".
        property->SetValue(filter, TValue(valor));
    }
    report->PrintReportByResource(AResource);
}
