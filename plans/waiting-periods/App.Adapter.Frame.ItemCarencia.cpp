/*
 * Lays out a rule item row with a description headline and three titled value fields. On each row,
 * fillRow adds a unit after each value.
 */
#include "App.Adapter.Frame.ItemCarencia.h"

#include "Label.h"

TItemCarenciaFrameAdapter::TItemCarenciaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleFaixaEtaria,
             LabelFaixaEtaria,
             { u"FaixaEtaria", u"Faixa Etária:", 184, 262, 42, u"FAIXA_ETARIA" });
    AddField(LabelTitleDiasCarencia,
             LabelDiasCarencia,
             { u"DiasCarencia", u"Dias de Carência:", 350, 450, 42, u"DIAS_CARENCIA" });
    AddField(LabelTitlePercentual,
             LabelPercentual,
             { u"Percentual", u"Percentual:", 540, 608, 42, u"PERCENTUAL" });
    SetupLabels();
}

// Each unit is appended to the text the row has just set. For example, 18 becomes "18 ano(s)", 30
// becomes "30 dias" and 50 becomes "50 %".
void TItemCarenciaFrameAdapter::fillRow(const TMemTable &)
{
    LabelFaixaEtaria->setText(LabelFaixaEtaria->text() + QStringLiteral(" ano(s)"));
    LabelDiasCarencia->setText(LabelDiasCarencia->text() + QStringLiteral(" dias"));
    LabelPercentual->setText(LabelPercentual->text() + QStringLiteral(" %"));
}
