/*
 * Lays out the shared staff-period row: a headline read from the COLABORADOR column, then the
 * base's period fields under the end-reason caption.
 */
#include "App.Base.Adapter.ColaboradorPeriodo.h"

TFrameBaseAdapterColaboradorPeriodo::TFrameBaseAdapterColaboradorPeriodo(QWidget *AOwner,
                                                                         const QString &name)
    : TFrameBaseAdapterPeriodo(AOwner, name)
{
    LabelColaborador = AddHeadline(u"LabelColaborador", u"COLABORADOR");
    addPeriodo(42, u"Motivo Finalização:", 737);
    SetupLabels();
}
