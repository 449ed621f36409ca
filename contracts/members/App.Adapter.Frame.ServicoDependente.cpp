/*
 * A member's additional-service row, built on the shared base with the caption "1º Vencimento:".
 */
#include "App.Adapter.Frame.ServicoDependente.h"

TServicoDependenteFrameAdapter::TServicoDependenteFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterServicoAdicional(AOwner, name, u"1º Vencimento:")
{ }
