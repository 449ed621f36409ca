/*
 * Adds nothing to the base row but the prepareControls call its leaf constructor owes.
 */
#include "App.Adapter.Frame.AtualizacaoValores.Servicos.h"

TServicosAtualizacaoValoresFrameAdapter::TServicosAtualizacaoValoresFrameAdapter(
    QWidget *AOwner, const QString &name)
    : TAtualizacaoValoresFrameAdapter(AOwner, name)
{
    prepareControls();
}
