/*
 * Builds a value-history row: the date as the headline and the value bound to VALOR.
 */
#include "App.Adapter.Frame.ValorServico.h"

TValorServicoFrameAdapter::TValorServicoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelData = AddHeadline(u"LabelData", u"DATA");
    AddField(LabelTitleValor, LabelValor, { u"Valor", u"Valor:", 184, 224, 42, u"VALOR" });
    SetupLabels();
}
