/*
 * Lays out one trip row: a headline for the driver, then labelled fields on two lines. The date
 * and the departure's date, time and origin are on the first line. The return's date, time and
 * destination are on the second.
 */
#include "App.Adapter.Frame.DeslocamentoOrdemServico.h"

TDeslocamentoOrdemServicoFrameAdapter::TDeslocamentoOrdemServicoFrameAdapter(QWidget *AOwner,
                                                                             const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelColaborador = AddHeadline(u"LabelColaborador", u"COLABORADOR");
    // Each entry gives a name, a caption, the caption's and the value's horizontal offsets, a
    // vertical offset (42 for the first line, 64 for the second) and the column shown.
    AddField(LabelTitleData, LabelData, { u"Data", u"Data:", 16, 60, 42, u"DATA" });
    AddField(LabelTitleDataSaida,
             LabelDataSaida,
             { u"DataSaida", u"Data de Saída:", 180, 290, 42, u"DATA_SAIDA" });
    AddField(LabelTitleHorarioSaida,
             LabelHorarioSaida,
             { u"HorarioSaida", u"Horário Saída:", 390, 500, 42, u"HORARIO_SAIDA" });
    AddField(LabelTitleLocalOrigem,
             LabelLocalOrigem,
             { u"LocalOrigem", u"Local Origem:", 570, 670, 42, u"LOCAL_ORIGEM" });
    AddField(LabelTitleDataRetorno,
             LabelDataRetorno,
             { u"DataRetorno", u"Data de Retorno:", 180, 305, 64, u"DATA_RETORNO" });
    AddField(LabelTitleHorarioRetorno,
             LabelHorarioRetorno,
             { u"HorarioRetorno", u"Horário Retorno:", 390, 515, 64, u"HORARIO_RETORNO" });
    AddField(LabelTitleLocalDestino,
             LabelLocalDestino,
             { u"LocalDestino", u"Local Destino:", 570, 675, 64, u"LOCAL_DESTINO" });
    // The height is fixed after the fields are placed, so every trip row has the same height and
    // rows stack evenly.
    setSize(width(), 90);
    SetupLabels();
}
