/*
 * Builds a message template row: a DESCRICAO headline and a titled field for TIPO_MENSAGEM, then
 * sets up its labels.
 */
#include "App.Adapter.Frame.Mensagem.h"

TMensagemFrameAdapter::TMensagemFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleTipoMensagem,
             LabelTipoMensagem,
             { u"TipoMensagem", u"Tipo da Mensagem:", 16, 150, 42, u"TIPO_MENSAGEM" });
    SetupLabels();
}
