/*
 * Builds one row of a service order's death records: a headline bound to DATA_OBITO, then the wake
 * place and time on the line at y 42, and the cemetery and burial time on the line at y 64.
 */
#include "App.Adapter.Frame.ObitoOrdemServico.h"

TObitoOrdemServicoFrameAdapter::TObitoOrdemServicoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDataObito = AddHeadline(u"LabelDataObito", u"DATA_OBITO");
    AddField(LabelTitleLocalVelorio,
             LabelLocalVelorio,
             { u"LocalVelorio", u"Local Velório:", 16, 110, 42, u"LOCAL_VELORIO" });
    AddField(LabelTitleHorarioVelorio,
             LabelHorarioVelorio,
             { u"HorarioVelorio", u"Horário:", 400, 460, 42, u"HORARIO_VELORIO" });
    AddField(LabelTitleCemiterio,
             LabelCemiterio,
             { u"Cemiterio", u"Cemitério:", 16, 110, 64, u"CEMITERIO" });
    AddField(LabelTitleHorarioSepultamento,
             LabelHorarioSepultamento,
             { u"HorarioSepultamento", u"Horário:", 400, 460, 64, u"HORARIO_SEPULTAMENTO" });
    // The width is left as it is; the height of 90 sits below both field lines.
    setSize(width(), 90);
    SetupLabels();
}
