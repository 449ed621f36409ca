/*
 * Lays out a street row as a single headline bound to the description column.
 */
#include "App.Adapter.Frame.CemiterioRua.h"

TCemiterioRuaFrameAdapter::TCemiterioRuaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    SetupLabels();
}
