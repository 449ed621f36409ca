/*
 * Builds and fills one row of the send-batch list. The constructor adds a generate-layout button
 * and widens the button strip for it. It then adds a headline, three titled fields and a hidden
 * "Gerado" label. fillRow composes the year-sequence text from the row, and only for generated
 * batches it shows that label and colours the status stripe. A click on the button hands the row's
 * TagString id to ProcGerarLayout and does nothing while that handler is unset.
 */
#include "App.Adapter.Frame.LoteEnvioSeguradora.h"

#include "Common.Lib.Utils.h"

#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

namespace {
// The colour of a generated batch: its "Gerado" label and its status stripe.
constexpr TAlphaColor LoteGeradoColor = 0xFF006400;
} // namespace

TLoteEnvioSeguradoraFrameAdapter::TLoteEnvioSeguradoraFrameAdapter(QWidget *AOwner,
                                                                   const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    // The click goes through the member handler so the handler check and the id conversion live in
    // one place.
    SpeedButtonGerarLayout = AddButton(QStringLiteral("SpeedButtonGerarLayout"),
                                       QStringLiteral("pagecurltoolbutton"),
                                       [this] { SpeedButtonGerarLayoutClick(); });
    SpeedButtonGerarLayout->setToolTip(QStringLiteral("Gerar Layout"));
    // One button more than the base row holds.
    LayoutButtons->setWidth(LayoutButtons->width() + 34);

    LabelTipoLoteEnvio = AddHeadline(u"LabelTipoLoteEnvio", u"TIPO_LOTE_ENVIO");
    AddField(LabelTitleData, LabelData, { u"Data", u"Data:", 184, 224, 28, u"DATA" });
    AddField(LabelTitleSeguradora,
             LabelSeguradora,
             { u"Seguradora", u"Seguradora:", 330, 410, 28, u"SEGURADORA" });
    // This field names no column, unlike the others, so fillRow writes its text itself.
    AddField(LabelTitleAnoSequencial,
             LabelAnoSequencial,
             { u"AnoSequencial", u"Ano/Sequencial:", 184, 290, 44 });
    LabelGerado = AddLabel(QStringLiteral("LabelGerado"), QStringLiteral("Gerado"), 410, 44);
    // The colour and visibility of Gerado are set after SetupLabels, so they are the last settings
    // applied to that label.
    SetupLabels();
    LabelGerado->setFontColor(LoteGeradoColor);
    LabelGerado->setVisible(false);
}

void TLoteEnvioSeguradoraFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    // ANO 12 and SEQUENCIAL 7 show "12-7", each side in its field's display text.
    LabelAnoSequencial->setText(
        ADataSet.FieldByName(QStringLiteral("ANO"))->DisplayText() + u'-'
        + ADataSet.FieldByName(QStringLiteral("SEQUENCIAL"))->DisplayText());
    const bool gerado = ADataSet.FieldByName(QStringLiteral("GERADO"))->AsBoolean();
    LabelGerado->setVisible(gerado);
    // The stripe is recoloured only for a generated batch; otherwise its fill is not changed here.
    if (gerado)
        RectangleColorStatus->setFillColor(LoteGeradoColor);
}

void TLoteEnvioSeguradoraFrameAdapter::SpeedButtonGerarLayoutClick()
{
    // An empty TagString gives id 0.
    if (ProcGerarLayout)
        ProcGerarLayout(TUtils::StrEmptyToInt64(TagString));
}
