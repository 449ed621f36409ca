/*
 * Builds the stand-alone receipt row. The headline joins the person and value. Date and company
 * sit on one line, town and receipt type on a lower one, and a side-menu button carries the main
 * image list's icon. A click on that button reaches the window only through ProcMenuLateral, which
 * the window sets when it connects the row.
 */
#include "App.Adapter.Frame.ReciboAvulso.h"

#include "App.Lib.ImageList.h"

#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

namespace {
constexpr int ReciboAvulsoMenuLateralImageIndex = 14;
}

TReciboAvulsoFrameAdapter::TReciboAvulsoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    // The click goes through SpeedButtonMenuLateralClick, so the procedure is looked up at click
    // time, not when the button is built.
    SpeedButtonMenuLateral = AddButton(QStringLiteral("SpeedButtonMenuLateral"),
                                       QStringLiteral("infotoolbutton"),
                                       [this] { SpeedButtonMenuLateralClick(); });
    SpeedButtonMenuLateral->setImages(&TDataModuleImageList::Instance().ImageListPrincipal);
    SpeedButtonMenuLateral->setImageIndex(ReciboAvulsoMenuLateralImageIndex);

    LabelPessoa = AddHeadline(u"LabelPessoa", u"PESSOA");
    AddField(LabelTitleData, LabelData, { u"Data", u"Data:", 16, 56, 42, u"DATA" });
    AddField(
        LabelTitleEmpresa, LabelEmpresa, { u"Empresa", u"Empresa:", 236, 300, 42, u"EMPRESA" });
    AddField(LabelTitleMunicipio,
             LabelMunicipio,
             { u"Municipio", u"Município:", 16, 88, 62, u"MUNICIPIO" });
    AddField(LabelTitleTipoRecibo,
             LabelTipoRecibo,
             { u"TipoRecibo", u"Tipo do Recibo:", 236, 344, 62, u"TIPO_RECIBO" });
    // Two lines of values.
    setSize(width(), 90);
    SetupLabels();
}

// Does nothing until a procedure is assigned, so a row built outside the window's connectRow stays
// inert.
void TReciboAvulsoFrameAdapter::SpeedButtonMenuLateralClick()
{
    if (ProcMenuLateral)
        ProcMenuLateral(this);
}

// The headline takes each field's display text, not its raw value, so the value keeps the table's
// display format. Only this label is set here.
void TReciboAvulsoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    LabelPessoa->setText(ADataSet.FieldByName(QStringLiteral("PESSOA"))->DisplayText()
                         + QStringLiteral(" --- ")
                         + ADataSet.FieldByName(QStringLiteral("VALOR"))->DisplayText());
}
