/*
 * A row of the vehicle list, with the model as its headline.
 */
#include "App.Adapter.Frame.Veiculo.h"

TVeiculoFrameAdapter::TVeiculoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    // The make and the plate follow, each filled from its named row column.
    LabelModelo = AddHeadline(u"LabelModelo", u"MODELO");
    AddField(LabelTitleMarca, LabelMarca, { u"Marca", u"Marca:", 16, 70, 42, u"MARCA" });
    AddField(LabelTitlePlaca, LabelPlaca, { u"Placa", u"Placa:", 330, 380, 42, u"PLACA" });
    SetupLabels();
}
