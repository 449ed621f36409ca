/*
 * Builds the labels of a portfolio list row, and for each row writes the outside-collector flag as
 * text.
 */
#include "App.Adapter.Frame.Carteira.h"

#include "Label.h"
#include "MemTable.h"

TCarteiraFrameAdapter::TCarteiraFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleColaborador,
             LabelColaborador,
             { u"Colaborador", u"Responsável Carteira:", 184, 330, 42, u"COLABORADOR" });
    // Unlike the collector field, this one names no column, so fillRow writes its label.
    AddField(LabelTitleIsCobradorExternoAtivo,
             LabelIsCobradorExternoAtivo,
             { u"IsCobradorExternoAtivo", u"Cobrador Externo Ativo:", 640, 800, 42 });
    SetupLabels();
}

void TCarteiraFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // The boolean column is shown as "Sim" or "Não", not as its raw value.
    LabelIsCobradorExternoAtivo->setText(
        ADataSet.FieldByName(QStringLiteral("IS_COBRADOR_EXTERNO_ATIVO"))->AsBoolean()
            ? QStringLiteral("Sim")
            : QStringLiteral("Não"));
}
