/*
 * Builds the specialty list row: one headline tied to DESCRICAO, then SetupLabels.
 */
#include "App.Adapter.Frame.Especialidade.h"

TEspecialidadeFrameAdapter::TEspecialidadeFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    SetupLabels();
}
