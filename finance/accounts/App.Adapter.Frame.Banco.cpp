/*
 * Builds the bank list row: the NOME field as headline above the bank code, then sets up the
 * labels.
 */
#include "App.Adapter.Frame.Banco.h"

TBancoFrameAdapter::TBancoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelNome = AddHeadline(u"LabelNome", u"NOME");
    AddField(
        LabelTitleCodigo, LabelCodigo, { u"Codigo", u"Código do Banco:", 16, 136, 42, u"CODIGO" });
    SetupLabels();
}
