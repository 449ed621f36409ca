/*
 * Lays out a plan's included-service row the same way, with the headline held in LabelDescricao.
 */
#include "App.Adapter.Frame.ServicoPlano.h"

TServicoPlanoFrameAdapter::TServicoPlanoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterServicoPlano(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"SERVICO");
    addServicoFields();
    SetupLabels();
}
