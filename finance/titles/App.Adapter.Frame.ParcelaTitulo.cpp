/*
 * Builds the instalment row of a title. The due date is the headline. The instalment and document
 * number sit on the line at height 42, and the value and bar code on a lower line at 62. The row
 * is raised to 90 high so that second line fits before the labels are set up.
 */
#include "App.Adapter.Frame.ParcelaTitulo.h"

TParcelaTituloFrameAdapter::TParcelaTituloFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelVencimento = AddHeadline(u"LabelVencimento", u"VENCIMENTO");
    AddField(
        LabelTitleParcela, LabelParcela, { u"Parcela", u"Parcela:", 184, 240, 42, u"PARCELA" });
    // Its caption starts further right (300) than the "Parcela:" caption (184), so both share the
    // line at height 42.
    AddField(LabelTitleNumeroDocumento,
             LabelNumeroDocumento,
             { u"NumeroDocumento", u"Número Documento:", 300, 420, 42, u"NUMERO_DOCUMENTO" });
    AddField(LabelTitleValor, LabelValor, { u"Valor", u"Valor:", 184, 224, 62, u"VALOR" });
    AddField(LabelTitleCodigoBarras,
             LabelCodigoBarras,
             { u"CodigoBarras", u"Código Barras:", 300, 400, 62, u"CODIGO_BARRAS" });
    // Two lines of values.
    setSize(width(), 90);
    SetupLabels();
}
