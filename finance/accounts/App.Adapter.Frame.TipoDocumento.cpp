/*
 * Builds the document-type list row: the description as headline above the abbreviation, then sets
 * up the labels.
 */
#include "App.Adapter.Frame.TipoDocumento.h"

TTipoDocumentoFrameAdapter::TTipoDocumentoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleSigla, LabelSigla, { u"Sigla", u"Sigla:", 16, 66, 42, u"SIGLA" });
    SetupLabels();
}
