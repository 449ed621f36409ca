/*
 * Builds the row of a function's commission types: a headline keyed "TIPO_COMISSAO", three
 * captioned fields and a resize to height 88 before the label setup.
 */
#include "App.Adapter.Frame.TipoComissaoFuncao.h"

TTipoComissaoFuncaoFrameAdapter::TTipoComissaoFuncaoFrameAdapter(QWidget *AOwner,
                                                                 const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelTipoComissao = AddHeadline(u"LabelTipoComissao", u"TIPO_COMISSAO");
    AddField(LabelTitleCategoriaRealizacao,
             LabelCategoriaRealizacao,
             { u"CategoriaRealizacao",
               u"Categoria Realização:",
               184,
               330,
               42,
               u"CATEGORIA_REALIZACAO" });
    // Its caption is the longest here, and its third number is 60 where every other field has 42.
    AddField(LabelTitleOrigemCalculoComissao,
             LabelOrigemCalculoComissao,
             { u"OrigemCalculoComissao",
               u"Origem Cálculo Comissão:",
               184,
               354,
               60,
               u"ORIGEM_CALCULO_COMISSAO" });
    AddField(LabelTitleBaseComissao,
             LabelBaseComissao,
             { u"BaseComissao", u"Base Comissão:", 560, 660, 42, u"BASE_COMISSAO" });
    // One more line of values than the base row holds.
    setSize(width(), 88);
    // Last, after the headline, the three fields and the resize.
    SetupLabels();
}
