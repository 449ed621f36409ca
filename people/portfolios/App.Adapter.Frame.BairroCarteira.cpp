#include "App.Adapter.Frame.BairroCarteira.h"

TBairroCarteiraFrameAdapter::TBairroCarteiraFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterPeriodo(AOwner, name)
{
    LabelBairro = AddHeadline(u"LabelBairro", u"BAIRRO");
    LabelMunicipioUf = AddLabel(QStringLiteral("LabelMunicipioUf"), {}, 184, 40);
    AddColumns(LabelMunicipioUf, { QStringLiteral("MUNICIPIO"), QStringLiteral("UF") });
    addPeriodo(60, u"Motivo:", 660);
    // One more line of values than the base row holds.
    setSize(width(), 88);
    SetupLabels();
}
