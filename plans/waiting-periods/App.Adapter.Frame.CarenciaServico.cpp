/*
 * Lays out a service's waiting-period row with a single CARENCIA headline.
 */
#include "App.Adapter.Frame.CarenciaServico.h"

TCarenciaServicoFrameAdapter::TCarenciaServicoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelCarencia = AddHeadline(u"LabelCarencia", u"CARENCIA");
    SetupLabels();
}
