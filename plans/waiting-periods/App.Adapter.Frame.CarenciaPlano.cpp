/*
 * Lays out a plan's waiting-period row with a single CARENCIA headline.
 */
#include "App.Adapter.Frame.CarenciaPlano.h"

TCarenciaPlanoFrameAdapter::TCarenciaPlanoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelCarencia = AddHeadline(u"LabelCarencia", u"CARENCIA");
    SetupLabels();
}
