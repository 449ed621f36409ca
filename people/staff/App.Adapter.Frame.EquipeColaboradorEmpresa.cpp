/*
 * Lays out a row of an employment's team history: a headline read from the EQUIPE column, then the
 * base's period fields under this row's own end-reason caption.
 */
#include "App.Adapter.Frame.EquipeColaboradorEmpresa.h"

TEquipeColaboradorEmpresaFrameAdapter::TEquipeColaboradorEmpresaFrameAdapter(QWidget *AOwner,
                                                                             const QString &name)
    : TFrameBaseAdapterPeriodo(AOwner, name)
{
    LabelEquipe = AddHeadline(u"LabelEquipe", u"EQUIPE");
    addPeriodo(42, u"Motivo da Finalização:", 758);
    SetupLabels();
}
