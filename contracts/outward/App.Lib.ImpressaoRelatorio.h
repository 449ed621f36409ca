#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One report printed by its resource through a report window opened by class name and never
// shown (the billing and contract report windows, IFormCobrancaFilterReport): each filter
// property named in AFiltro takes its text as given ("15#15", "TRUE"), then the report of the
// first kind whose resource contains AResource is printed and the window freed. A property the
// filter lacks raises "ERROR:O filtro do relatório não possui <property>." before anything is
// asked; a window that is not there raises its unavailable warning.
void ImprimirRelatorioPorRecurso(const QString &AFormClassName,
                                 const QString &AResource,
                                 const QList<QPair<QString, QString>> &AFiltro);
