/*
 * Builds a row of the block list: the description as headline and the street read from the RUA
 * column.
 */
#include "App.Adapter.Frame.CemiterioBloco.h"

TCemiterioBlocoFrameAdapter::TCemiterioBlocoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleRua, LabelRua, { u"Rua", u"Rua :", 16, 60, 42, u"RUA" });
    SetupLabels();
}
