/*
 * Builds the row of a professional's specialties: a single headline tied to ESPECIALIDADE, with no
 * other field before SetupLabels.
 */
#include "App.Adapter.Frame.EspecialidadeProfissionalConvenio.h"

TEspecialidadeProfissionalConvenioFrameAdapter::TEspecialidadeProfissionalConvenioFrameAdapter(
    QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelEspecialidade = AddHeadline(u"LabelEspecialidade", u"ESPECIALIDADE");
    SetupLabels();
}
