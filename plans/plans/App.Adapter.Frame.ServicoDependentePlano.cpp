/*
 * Lays out a dependent's extra-service row: a SERVICO headline, then the base's shared service
 * fields, then SetupLabels.
 */
#include "App.Adapter.Frame.ServicoDependentePlano.h"

TServicoDependentePlanoFrameAdapter::TServicoDependentePlanoFrameAdapter(QWidget *AOwner,
                                                                         const QString &name)
    : TFrameBaseAdapterServicoPlano(AOwner, name)
{
    LabelServico = AddHeadline(u"LabelServico", u"SERVICO");
    addServicoFields();
    SetupLabels();
}
