/*
 * Builds the row of an agreement's professionals: a headline tied to PROFISSIONAL and a
 * specialties title and value pair tied to ESPECIALIDADES, with SetupLabels called once both
 * exist.
 */
#include "App.Adapter.Frame.ProfissionalConvenio.h"

TProfissionalConvenioFrameAdapter::TProfissionalConvenioFrameAdapter(QWidget *AOwner,
                                                                     const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelProfissional = AddHeadline(u"LabelProfissional", u"PROFISSIONAL");
    AddField(LabelTitleEspecialidades,
             LabelEspecialidades,
             { u"Especialidades", u"Especialidades:", 184, 282, 42, u"ESPECIALIDADES" });
    SetupLabels();
}
