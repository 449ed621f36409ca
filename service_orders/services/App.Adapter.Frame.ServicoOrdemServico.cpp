/*
 * Constructs the row adapter on its base, then sets up its labels.
 */
#include "App.Adapter.Frame.ServicoOrdemServico.h"

TServicoOrdemServicoFrameAdapter::TServicoOrdemServicoFrameAdapter(QWidget *AOwner,
                                                                   const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    SetupLabels();
}
