/*
 * Builds a row of the plot size list: the description as headline and the number of bodies read
 * from the QUANTIDADE column.
 */
#include "App.Adapter.Frame.CemiterioLocalTamanho.h"

TCemiterioLocalTamanhoFrameAdapter::TCemiterioLocalTamanhoFrameAdapter(QWidget *AOwner,
                                                                       const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleQuantidadeCorpos,
             LabelQuantidadeCorpos,
             { u"QuantidadeCorpos", u"Quantidade ", 16, 100, 42, u"QUANTIDADE" });
    SetupLabels();
}
