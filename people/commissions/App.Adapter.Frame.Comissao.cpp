/*
 * Builds the commission-table row: one headline keyed "DESCRICAO", then the base's label setup.
 */
#include "App.Adapter.Frame.Comissao.h"

TComissaoFrameAdapter::TComissaoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    SetupLabels();
}
