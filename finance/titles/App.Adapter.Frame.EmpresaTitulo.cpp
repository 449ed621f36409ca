/*
 * Builds the company-share row of a title. The company is its headline, and one labelled "Valor"
 * field sits on the line at height 42. The labels are set up only once both are in place.
 */
#include "App.Adapter.Frame.EmpresaTitulo.h"

TEmpresaTituloFrameAdapter::TEmpresaTituloFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelEmpresa = AddHeadline(u"LabelEmpresa", u"EMPRESA");
    AddField(LabelTitleValor, LabelValor, { u"Valor", u"Valor:", 184, 224, 42, u"VALOR" });
    SetupLabels();
}
