/*
 * Builds the chart-of-accounts list row: the description as headline over the code and the plan
 * type, which share one line.
 */
#include "App.Adapter.Frame.PlanoContas.h"

TPlanoContasFrameAdapter::TPlanoContasFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleCodigo,
             LabelCodigo,
             { u"Codigo", u"Código do Plano de Contas:", 16, 206, 42, u"CODIGO" });
    // Starts at 236, past the code value placed at 206 after its long caption.
    AddField(LabelTitleTipoPlanoContas,
             LabelTipoPlanoContas,
             { u"TipoPlanoContas", u"Tipo Plano de Contas:", 236, 391, 42, u"TIPO_PLANO_CONTAS" });
    SetupLabels();
}
