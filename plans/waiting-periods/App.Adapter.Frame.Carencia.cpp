/*
 * Lays out a waiting-period rule row: a description headline, a type-code field and a type label.
 * On each row, fillRow moves the type label just past the code's width.
 */
#include "App.Adapter.Frame.Carencia.h"

#include "Label.h"

TCarenciaFrameAdapter::TCarenciaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    AddField(LabelTitleCodigoTipo,
             LabelCodigoTipo,
             { u"CodigoTipo", u"Tipo:", 184, 218, 42, u"CODIGO_TIPO" });
    LabelTipo = AddLabel(QStringLiteral("LabelTipo"), QString(), 250, 42);
    AddColumn(LabelTipo, QStringLiteral("TIPO"));
    SetupLabels();
}

void TCarenciaFrameAdapter::fillRow(const TMemTable &)
{
    // For example, a code label at x 218 that is 30 wide puts the type at 256.
    LabelTipo->setPositionX(LabelCodigoTipo->x() + LabelCodigoTipo->width() + 8);
}
