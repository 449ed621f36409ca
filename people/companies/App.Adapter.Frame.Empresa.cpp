/*
 * Builds a company list row that shows only the EMPRESA headline and hides the row's remove
 * button.
 */
#include "App.Adapter.Frame.Empresa.h"

#include "SpeedButton.h"

TEmpresaFrameAdapter::TEmpresaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    SpeedButtonRemove->setVisible(false);
    LabelEmpresa = AddHeadline(u"LabelEmpresa", u"EMPRESA");
    SetupLabels();
}
