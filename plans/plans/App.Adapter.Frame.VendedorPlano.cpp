/*
 * Lays out a seller row: only a VENDEDOR headline, then SetupLabels.
 */
#include "App.Adapter.Frame.VendedorPlano.h"

TVendedorPlanoFrameAdapter::TVendedorPlanoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"VENDEDOR");
    SetupLabels();
}
