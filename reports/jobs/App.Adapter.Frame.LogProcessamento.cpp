/*
 * Builds one row of the processing-log list. It has a headline showing status, registration moment
 * and resource, four titled fields, and a cancel button placed beside the usual ones. Three of the
 * fields name a column of their own; the device field names none, and fillRow fills it from two
 * columns. The cancel button only forwards to ProcCancelamento when one has been assigned.
 */
#include "App.Adapter.Frame.LogProcessamento.h"

#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

TLogProcessamentoFrameAdapter::TLogProcessamentoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    // A second line of values.
    setHeight(85);
    LabelDescricao = AddHeadline(u"LabelDescricao", u"STATUS_PROCESSAMENTO");
    // Status, moment and resource as the list shows them, one after the other.
    AddColumns(LabelDescricao,
               { QStringLiteral("STATUS_PROCESSAMENTO"),
                 QStringLiteral("DATA_CADASTRO"),
                 QStringLiteral("RESOURCE") });
    AddField(LabelTitleUsuarioAcionador,
             LabelUsuarioAcionador,
             { u"UsuarioAcionador", u"Usuário Acionador:", 184, 310, 42, u"USUARIO_REQUISICAO" });
    AddField(LabelTitleDataConclusao,
             LabelDataConclusao,
             { u"DataConclusao", u"Data da Conclusão:", 560, 690, 42, u"DATA_CONCLUSAO" });
    // No column is given here, so this text comes only from fillRow.
    AddField(
        LabelTitleDispositivo, LabelDispositivo, { u"Dispositivo", u"Dispositivo:", 184, 310, 62 });
    AddField(LabelTitleUsuarioConclusao,
             LabelUsuarioConclusao,
             { u"UsuarioConclusao", u"Usuário de Conclusão:", 560, 706, 62, u"USUARIO_CONCLUSAO" });
    SpeedButtonCancelamento = AddButton(QStringLiteral("SpeedButtonCancelamento"),
                                        QStringLiteral("stoptoolbutton"),
                                        [this] { SpeedButtonCancelamentoClick(); });
    SpeedButtonCancelamento->setToolTip(QStringLiteral("Cancelar o processamento"));
    // Room for the button beside the usual ones; without it it is cut off.
    LayoutButtons->setWidth(LayoutButtons->width() + 34);
    SetupLabels();
}

void TLogProcessamentoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // An empty DEVICE_REQUEST clears the label instead of showing a bare " - user". For example,
    // device "T1" and user "operador" give "T1 - operador".
    const QString device = ADataSet.FieldByName(QStringLiteral("DEVICE_REQUEST"))->AsString();
    LabelDispositivo->setText(
        device.isEmpty() ? QString()
                         : device + QStringLiteral(" - ")
                + ADataSet.FieldByName(QStringLiteral("USUARIO_DISPOSITIVO"))->AsString());
}

void TLogProcessamentoFrameAdapter::SpeedButtonCancelamentoClick()
{
    // Without a handler the click does nothing; when there is one, it receives this frame as the
    // sender.
    if (ProcCancelamento)
        ProcCancelamento(this);
}
