/*
 * Builds the title-list row for one instalment. The payee is the headline, with document, type,
 * company, due date, value, instalment number and description on two lines, and a third line for
 * the settlement's value and date. fillRow copies the instalment id, type and full-settlement flag
 * into public fields that the window reads later. It colours the status bar by type code, then
 * shows or hides the settlement line and sets the row height to match. The check box, side-menu
 * and remove buttons each forward to a procedure the window assigns, and do nothing while it is
 * unset.
 */
#include "App.Adapter.Frame.Titulo.h"

#include "App.Lib.ImageList.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Theme.ColorFinanceiro.h"

#include "CheckBox.h"
#include "DateTime.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QFontMetrics>

namespace {
constexpr int TituloMenuLateralImageIndex = 14;
// The taller height leaves room for the settlement line at y 62. The shorter one ends just above
// it.
constexpr int TituloAlturaComBaixa = 82;
constexpr int TituloAlturaSemBaixa = 64;
} // namespace

TTituloFrameAdapter::TTituloFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    SpeedButtonMenuLateral = AddButton(QStringLiteral("SpeedButtonMenuLateral"),
                                       QStringLiteral("infotoolbutton"),
                                       [this] { SpeedButtonMenuLateralClick(); });
    SpeedButtonMenuLateral->setImages(&TDataModuleImageList::Instance().ImageListPrincipal);
    SpeedButtonMenuLateral->setImageIndex(TituloMenuLateralImageIndex);

    // One button more than the base row holds.
    LayoutButtons->setWidth(LayoutButtons->width() + 34);

    // Sits on the background layout at x 150, clear of the fields, which start at 184.
    CheckBoxMarcar = new TCheckBox(LayoutBackground, QStringLiteral("CheckBoxMarcar"));
    CheckBoxMarcar->setPosition(150, 10);
    CheckBoxMarcar->setSize(20, 19);
    // The click reads the box's new state only through the window's procedure, and the window
    // keeps the tick map.
    CheckBoxMarcar->OnClick = [this](QObject *) { CheckBoxMarcarClick(); };

    LabelDescricao = AddHeadline(u"LabelDescricao", u"FAVORECIDO");
    AddField(LabelTitleNumeroDocumento,
             LabelNumeroDocumento,
             { u"NumeroDocumento", u"Número Documento:", 184, 300, 28, u"NUMERO_DOCUMENTO" });
    AddField(LabelTitleTipoTitulo,
             LabelTipoTitulo,
             { u"TipoTitulo", u"Tipo Título:", 470, 546, 28, u"TIPO_TITULO" });
    AddField(
        LabelTitleEmpresa, LabelEmpresa, { u"Empresa", u"Empresa:", 700, 760, 28, u"EMPRESA" });
    AddField(LabelTitleVencimento,
             LabelVencimento,
             { u"Vencimento", u"Vencimento:", 184, 260, 44, u"VENCIMENTO" });
    AddField(LabelTitleValorParcela,
             LabelValorParcela,
             { u"ValorParcela", u"Valor:", 350, 390, 44, u"VALOR_PARCELA" });
    AddField(LabelTitleParcelaTitulo,
             LabelParcelaTitulo,
             { u"ParcelaTitulo", u"Parcela:", 470, 526, 44, u"PARCELA_TITULO" });
    AddField(LabelTitleDescricaoTitulo,
             LabelDescricaoTitulo,
             { u"DescricaoTitulo", u"Descrição:", 580, 650, 44, u"DESCRICAO" });
    // A rounded, borderless pill drawn behind the settled value. fillRow fits its width and x to
    // the value's text each time the row is filled.
    RectangleValorBaixa = new TRectangle(LayoutBackground, QStringLiteral("RectangleValorBaixa"));
    RectangleValorBaixa->setStrokeColor(TAlphaColors::Null);
    RectangleValorBaixa->setRadius(4, 4);
    RectangleValorBaixa->setPosition(264, 61);
    RectangleValorBaixa->setSize(60, 18);
    AddField(LabelTitleValorBaixa,
             LabelValorBaixa,
             { u"ValorBaixa", u"Valor Baixa:", 184, 273, 62, u"VALOR_BAIXA" });
    AddField(LabelTitleDataBaixa,
             LabelDataBaixa,
             { u"DataBaixa", u"Data Baixa:", 470, 550, 62, u"DATA_BAIXA" });
    // Keeps the pill below the value label so the text is drawn over it.
    RectangleValorBaixa->stackUnder(LabelValorBaixa);
    SetupLabels();
}

// The row's fields are copied before anything is drawn, because the window later reads them for
// ticking, the side menu and opening the record.
void TTituloFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    IdParcelaTitulo = ADataSet.FieldByName(QStringLiteral("ID_PARCELA_TITULO"))->AsLargeInt();
    TipoTituloMarcado = ADataSet.FieldByName(QStringLiteral("TIPO_TITULO"))->AsString();
    // Only a value of exactly 1 counts as fully settled; any other value gives false.
    IsBaixadoTotal = ADataSet.FieldByName(QStringLiteral("POSSUI_BAIXA_TOTAL"))->AsInteger() == 1;
    CodigoTipoTitulo = ADataSet.FieldByName(QStringLiteral("CODIGO_TIPO_TITULO"))->AsString();

    const TColorFinanceiroApp &cores = TThemeApp::Instance().ColorFinanceiro();
    // "R" takes the theme's revenue colour, "D" its expense colour, and any other code slate grey.
    // The pill below copies whichever was chosen, so this step must come first.
    if (CodigoTipoTitulo == QLatin1String("R"))
        RectangleColorStatus->setFillColor(cores.TipoReceita);
    else if (CodigoTipoTitulo == QLatin1String("D"))
        RectangleColorStatus->setFillColor(cores.TipoDespesa);
    else
        RectangleColorStatus->setFillColor(TAlphaColors::Slategray);

    // A settlement date whose value is not 0 marks the instalment as settled. That choice picks
    // both the height and the settlement line's visibility.
    const bool baixado = ADataSet.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime() != 0;
    if (baixado) {
        setSize(width(), TituloAlturaComBaixa);
        const QFontMetrics metrics(LabelValorBaixa->font());
        // Nine pixels of padding on each side. For example, a trimmed text 42 pixels wide gives
        // width 60, and a label at x 273 puts the pill at x 264, which matches its built size and
        // position.
        RectangleValorBaixa->setWidth(metrics.horizontalAdvance(LabelValorBaixa->text().trimmed())
                                      + 18);
        RectangleValorBaixa->setPositionX(LabelValorBaixa->x() - 9);
        RectangleValorBaixa->setFillColor(RectangleColorStatus->fillColor());
    } else {
        setSize(width(), TituloAlturaSemBaixa);
    }
    // The settlement labels and the pill are shown or hidden together, so a row reused for an
    // unsettled instalment leaves none of them behind.
    for (QWidget *label : std::initializer_list<QWidget *> { LabelValorBaixa,
                                                             LabelDataBaixa,
                                                             LabelTitleValorBaixa,
                                                             LabelTitleDataBaixa,
                                                             RectangleValorBaixa })
        label->setVisible(baixado);
}

void TTituloFrameAdapter::CheckBoxMarcarClick()
{
    if (ProcCheckBoxMarcar)
        ProcCheckBoxMarcar(this);
}

void TTituloFrameAdapter::SpeedButtonMenuLateralClick()
{
    if (ProcMenuLateral)
        ProcMenuLateral(this);
}

// Does nothing while ProcExcluir is unset, so no removal happens from a row the window has not
// connected.
void TTituloFrameAdapter::SpeedButtonRemoveClick()
{
    if (ProcExcluir)
        ProcExcluir(this);
}
