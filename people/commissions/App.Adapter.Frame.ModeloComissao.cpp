/*
 * Builds the commission-model row: one headline keyed "DESCRICAO", then the base's label setup.
 */
#include "App.Adapter.Frame.ModeloComissao.h"

TModeloComissaoFrameAdapter::TModeloComissaoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    SetupLabels();
}
